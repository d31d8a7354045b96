/*
 * Drives the frame and keeps the lists behind it. Enlist enters a component into the creation
 * order, the unstarted list and the three update lists; StartNew then gives it OnStart before Tick
 * calls its update hooks. These lists hold raw pointers, while roots and nodes own the objects.
 * Destruction is therefore put off: doomed nodes and components wait in handles until
 * DestroyDoomed tells them, takes them off the lists and frees them.
 */
#include "engine/scene/World.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/runtime/MainThread.h"
#include "engine/core/runtime/Time.h"
#include "engine/scene/data/Assets.h"
#include "engine/scene/data/Template.h"

namespace rt {
namespace {

using Nodes = std::vector<std::unique_ptr<Node>>;

// Goes depth first, a node before its children, and an inactive node hides its whole subtree. With
// B under A, C under B and D beside A, the order is A, B, C, D.
template <class TTest>
Node* FindActive(const Nodes& nodes, const TTest& matches) {
    for (const auto& node : nodes) {
        if (!node->IsActive()) continue;
        if (Node* found = matches(*node) ? node.get() : FindActive(node->Children(), matches)) return found;
    }
    return nullptr;
}

int Count(const Nodes& nodes) {
    int count = 0;
    for (const auto& node : nodes) count += 1 + Count(node->Children());
    return count;
}

}  // namespace

World::World() {
    _current = this;
    Time::Reset();
}

World::~World() {
    // The first scene holds the services that all others rely on, so it goes last.
    while (!_roots.empty()) {
        _roots.back()->Destroy();
        DestroyDoomed();
    }
    _scheduler.Clear();
    MainThread::DropPosted();
    // Cleared last, because destroy hooks and the locals of dropped routines may still ask for
    // Current().
    _current = nullptr;
}

void World::Step(float realSeconds) {
    Time::Advance(realSeconds);
    StartNew();
    if (Time::Frame() == 1) SetFocus(true);
    MainThread::RunPosted();
    Input.Emit();
    while (Time::NextFixedStep()) {
        BeforeFixedStep.Emit();
        Tick(_fixedUpdate);
        Simulate.Emit();
        _scheduler.Run(Scheduler::Phase::FixedStep);
    }
    BeforeUpdates.Emit();
    Tick(_update);
    _scheduler.Run(Scheduler::Phase::Update);
    Animate.Emit();
    Tick(_lateUpdate);
    Present.Emit();
    _scheduler.Run(Scheduler::Phase::EndOfFrame);
    // Comes after Present and the end-of-frame routines, so what was doomed earlier in the frame
    // is still there for both.
    DestroyDoomed();
    FrameEnded.Emit();
}

void World::Enlist(Component& component) {
    _components.push_back(&component);
    _unstarted.push_back(&component);
    for (Update* update : Updates()) update->Callees.push_back(&component);
}

// The loops below count, because a hook may create components.

void World::StartNew() {
    for (std::size_t index = 0; index < _unstarted.size(); ++index) {
        Component& component = *_unstarted[index];
        // One that is not live stays in the list and gets its OnStart in a later call. One that
        // OnStart creates is reached by this same loop.
        if (component._live && !std::exchange(component._started, true)) component.OnStart();
    }
    std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
}

void World::Tick(Update& update) {
    StartNew();
    bool someIdle = false;
    for (std::size_t index = 0; index < update.Callees.size(); ++index) {
        Component& component = *update.Callees[index];
        // A component enlisted during this loop is reached too, but it has not started, so its
        // first call comes in a later Tick.
        if (!component._live || !component._started) continue;
        (component.*update.Hook)();
        someIdle |= (component._idle & update.Idle) != 0;
    }
    // Done after the loop, since erasing inside it would shift the indices and skip a callee.
    if (someIdle) std::erase_if(update.Callees, [&](const Component* component) { return component->_idle & update.Idle; });
}

void World::Notify(const std::function<void(Component&)>& hook) {
    for (Component* component : std::vector(_components)) {
        if (component->_node->IsActive()) hook(*component);
    }
}

void World::DestroyDoomed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        const auto nodes = std::exchange(_doomedNodes, {});
        const auto components = std::exchange(_doomedComponents, {});

        // A hook may add to what is dying, so look again until nothing is left to tell. Nothing can be moved out of it.
        for (std::vector<Component*> dying;; dying.clear()) {
            for (const auto& component : components) dying.push_back(component.Get());
            for (const auto& node : nodes) {
                if (node) node->Collect(dying, true);
            }
            // Setting _ended here tells a component once, even when it and its node are both
            // doomed. The next pass keeps only what the hooks have added.
            std::erase_if(dying, [](Component* component) { return !component || std::exchange(component->_ended, true); });
            if (dying.empty()) break;
            for (Component* component : dying) component->UpdateLiveness();
            for (Component* component : dying) {
                if (component->_created) component->OnDestroy();
            }
        }

        const auto ended = [](const Component* component) { return component->_ended; };
        std::erase_if(_components, ended);
        std::erase_if(_unstarted, ended);
        for (Update* update : Updates()) std::erase_if(update->Callees, ended);
        // The object is moved out and its slot erased before it dies at the end of the lambda, so
        // its destructor finds the list of owners already without it.
        const auto release = [](auto& owners, const auto* object) {
            const auto slot = std::ranges::find_if(owners, [&](const auto& owner) { return owner.get() == object; });
            const auto last = std::move(*slot);
            owners.erase(slot);
        };
        // Components go before nodes, because the way to their owning list leads through _node.
        for (const auto& component : components) {
            if (component) release(component->_node->_components, component.Get());
        }
        for (const auto& node : nodes) {
            // The handle is empty when the node went with an ancestor earlier in this batch.
            if (!node) continue;
            for (Component* component : node->FindAllInChildren<Component>(true)) component->Expire();
            release(node->Siblings(), node.Get());
        }
    }
}

bool World::LoadScene(const std::string& path) {
    if (IsSceneLoaded(path)) {
        Log::Error("The scene '{}' is loaded already.", path);
        return false;
    }
    const auto scene = Assets::Load<Template>(path);
    if (!scene) return false;
    // Entered after loading, so a failed load can be tried again, but before the hooks, which thus
    // see the scene as loaded.
    _scenes.insert(path);
    std::vector<Component*> components;
    for (Node* root : scene->Build(nullptr)) {
        root->_scene = path;
        root->_asleep = false;
        root->PropagateActive(components);
    }
    // The list spans all roots of the scene, so Create has been called on each component before
    // UpdateLiveness is called on the first.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->UpdateLiveness();
    return true;
}

void World::UnloadScene(const std::string& path) {
    // The path is free at once, while the old roots stand until the end of the frame.
    if (_scenes.erase(path) == 0) return;
    for (Node* root : SceneRoots(path)) root->Destroy();
}

std::vector<Node*> World::SceneRoots(std::string_view path) const {
    std::vector<Node*> roots;
    for (const auto& root : _roots) {
        if (root->_scene == path) roots.push_back(root.get());
    }
    return roots;
}

Node* World::FindByTag(std::string_view tag) const {
    return FindActive(_roots, [&](const Node& node) { return node.Tag() == tag; });
}

Node* World::FindByName(std::string_view name) const {
    return FindActive(_roots, [&](const Node& node) { return node.Name() == name; });
}

int World::NodeCount() const { return Count(_roots); }

void World::SetFocus(bool hasFocus) {
    if (Time::Frame() == 0) return;
    _windowHasFocus = hasFocus;
    // What the window reports is kept apart from what components are told. If the window loses
    // focus while the game is covered, uncovering it still gives false, and no hook runs.
    hasFocus = hasFocus && !Time::Suspended;
    if (_hasQuit || std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    Notify([&](Component& component) { component.OnFocus(hasFocus); });
}

void World::SetCovered(bool isCovered) {
    Time::Suspended = isCovered;
    SetFocus(_windowHasFocus);
}

void World::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) Notify([&](Component& component) { component.OnPause(isPaused); });
}

void World::Quit() {
    // Has to come before _hasQuit is set, since SetFocus tells nobody after that.
    SetFocus(false);
    if (!std::exchange(_hasQuit, true)) Notify([](Component& component) { component.OnQuit(); });
}

}  // namespace rt
