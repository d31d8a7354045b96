/*
 * Sorts what a view can see into batches of instances, for a picture or a shadow map. `Gather` has
 * each fitting drawable submit itself, `Add` culls a mesh and stores an item with its shared state
 * and its own values, and `FormBatches` orders the items and lays them out so that each batch owns
 * one unbroken range of instances.
 */
#include "engine/render/view/DrawQueue.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <map>
#include <tuple>

#include "engine/scene/Node.h"

namespace rt {
namespace {

constexpr float PictureTolerance = 1.5f;  ///< pixels
constexpr float ShadowTolerance = 1.8f;   ///< texels; less than the offset that keeps a surface out of its own shadow

constexpr Pixel EnemyIndigo{0x5C, 0x7C, 0xFA, 0xFF};
constexpr Pixel LostGrey{0x62, 0x68, 0x76, 0xE6};
constexpr std::array<Pixel, 5> LevelColors{
    {{}, {0x4C, 0xC9, 0x4C, 0xFF}, {0x3F, 0xA9, 0xF5, 0xFF}, {0x8E, 0x6B, 0xFF, 0xFF}, {0xFF, 0xC6, 0x29, 0xFF}}};

// A flag is on from 0.5, and then the enemy or lost colour replaces the block's own. The level is
// clamped and cut to a whole slot: 2.7 picks slot 2, and 9 picks slot 4. Three rows will do, since
// the fourth row of an affine matrix is 0, 0, 0, 1.
DrawQueue::Instance InstanceOf(const Mat4& localToWorld, const PropertyBlock& properties) {
    const auto isOn = [](std::optional<float> flag) { return flag.value_or(0) >= 0.5f; };
    const auto orNone = [](std::optional<Color> color) { return color ? Pixel::From(*color) : Pixel{}; };
    return {
        .Rows = {glm::row(localToWorld, 0), glm::row(localToWorld, 1), glm::row(localToWorld, 2)},
        .Tint = ToVec4(properties.Tint.value_or(Color::White)) * Vec4(1, 1, 1, properties.Opacity.value_or(1)),
        .Accent = isOn(properties.Enemy) ? EnemyIndigo : orNone(properties.Accent),
        .Trim = LevelColors[size_t(std::clamp(properties.Level.value_or(0), 0.f, float(LevelColors.size() - 1)))],
        .Paint = isOn(properties.Lost) ? LostGrey : orNone(properties.Paint),
    };
}

}  // namespace

// Turns pixels or texels into world units: at 100 pixels per unit, a picture allows 0.015 units.
float DrawQueue::ToleranceFor(const Bounds& world) const {
    return (_purpose == Purpose::Picture ? PictureTolerance : ShadowTolerance) / _view.PixelsPerUnit(world);
}

void DrawQueue::Add(const Drawable& source, const Mesh& mesh, const Mat4& localToWorld, const Texture* image, Vec4 tint) {
    const Bounds bounds = Transformed(mesh.LocalBounds(), localToWorld);
    // Negative means the transform mirrors the mesh and so flips its winding; 0 means it is
    // squashed flat, and it is left out.
    const float handedness = glm::determinant(glm::mat3(localToWorld));
    if (mesh.Indices.empty() || handedness == 0 || !_view.Sees(bounds)) return;
    if (_receiver && !_receiver->SeesPath(bounds, _view.Forward())) return;

    const Material& material = *source.SharedMaterial();
    Item item{
        .Shared = {.Surface = &material, .Geometry = &mesh, .Image = image ? image : material.Image.get(), .Mirrored = handedness < 0},
        .Own = InstanceOf(localToWorld, source.Properties.Over(material.Properties)),
        .Depth = _view.Depth(bounds.Center())};
    // Comes before the blend state is chosen, so that alpha from the caller's tint counts too: 0.5
    // here makes an opaque material blend.
    item.Own.Tint *= tint;
    if (item.Own.Tint.a <= 0) return;

    // A solid thing at full opacity looks the same blended or not, so a late render queue alone does not cost a blend.
    State& state = item.Shared;
    const bool lit = material.Kind == Shading::Lit;
    state.Faded = lit && item.Own.Tint.a < 1;
    state.Blended = item.Own.Tint.a < 1 || mesh.IsTranslucent() || material.Additive || !material.DepthTest ||
                    (state.Image && material.RenderQueue >= Material::BlendedQueue);
    if (_purpose == Purpose::ShadowMap) {
        if (state.Blended || !lit) return;
        // Depth needs only shape and handedness. With one material for all casters, meshes that
        // differ only in surface share a batch.
        state = {.Surface = Material::Default().get(), .Geometry = &mesh, .Mirrored = state.Mirrored};
    } else if (lit) {
        // Depth of the box's near side: a cube of size 2 with its centre at depth 10, seen along
        // an axis, gives 9. A large thing whose centre lies beyond the shadows still receives them
        // on its near part.
        const float nearest = item.Depth - glm::dot(glm::abs(_view.Forward()), bounds.Size() / 2.f);
        state.Sunlit = _sunlit.Contains(source.GetNode().Layer());
        state.Faceted = mesh.IsFaceted();
        state.Shadowed = state.Sunlit && source.ReceiveShadows && _shadowDepth > 0 && nearest < _shadowDepth;
    }
    _items.push_back(item);
}

void DrawQueue::Gather(LayerMask layers) {
    for (Drawable* drawable : Roster<Drawable>::Members()) {
        // Skipped before submitting, which spares the drawable its work.
        if (_purpose == Purpose::ShadowMap && !drawable->CastShadows) continue;
        if (layers.Contains(drawable->GetNode().Layer()) && !drawable->SharedMaterial()->Atmosphere) drawable->Submit(*this);
    }
    FormBatches();
}

void DrawQueue::FormBatches() {
    // Opaque items that share a state all go where the first of them was met, so the order never depends on addresses.
    std::vector<const Item*> order;
    for (const Item& item : _items) order.push_back(&item);
    // Opaque items come first, nearest first, so that hidden pixels fail the depth test early.
    // Blended ones follow by queue, then farthest first, as each must mix with what lies behind
    // it. Ties keep the order of submission.
    std::ranges::stable_sort(order, {}, [](const Item* item) {
        return item->Shared.Blended ? std::tuple(1, item->Shared.Surface->RenderQueue, -item->Depth) : std::tuple(0, 0, item->Depth);
    });

    std::map<State, size_t> opaqueBatches;
    std::vector<size_t> batchOf;
    for (const Item* item : order) {
        size_t index = _batches.size();
        // An opaque item may join any earlier batch with its state. A blended one may join only
        // the last, or it would be drawn ahead of things behind it.
        if (!item->Shared.Blended)
            index = opaqueBatches.try_emplace(item->Shared, index).first->second;
        else if (index > 0 && _batches.back().Shared == item->Shared)
            --index;
        // An index equal to the size marks a state that has no batch yet.
        if (index == _batches.size()) _batches.push_back({item->Shared});
        ++_batches[index].InstanceCount;
        batchOf.push_back(index);
    }

    uint32_t next = 0;
    // Counts turn into starting places: 3, 1 and 2 give 0, 3 and 4. Each count is reset to 0, for
    // the loop below uses it as a fill position and so counts it up again.
    for (Batch& batch : _batches) batch.FirstInstance = std::exchange(next, next + std::exchange(batch.InstanceCount, 0));
    _instances.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        Batch& batch = _batches[batchOf[i]];
        // Filled in sorted order, so instances within a batch keep their order of depth.
        _instances[batch.FirstInstance + batch.InstanceCount++] = order[i]->Own;
    }
}

}  // namespace rt
