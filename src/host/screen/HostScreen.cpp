/*
 * Draws the ad, the banner and the toast from templates and finds their parts by name. A filled
 * handle means that the thing is showing, and a part missing from a template is skipped. OpenAd
 * covers the world and CloseAd uncovers it, so the two belong in pairs. Only the toast needs
 * Update, which fades and removes it.
 */
#include "host/screen/HostScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/effects/VideoPlayer.h"
#include "engine/scene/World.h"
#include "engine/scene/data/Assets.h"
#include "engine/scene/data/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"

namespace rt {
namespace {

constexpr auto AdClip = "Assets/Host/Ad.webp";
constexpr float CanvasUnitsPerPoint = 2;  ///< the window is 540 points wide, the canvas 1080 units
constexpr float ToastFadeSeconds = 0.15f;

Node* Spawn(const std::string& name) {
    const auto source = Assets::Load<Template>("Assets/Host/" + name + ".template");
    return source ? &source->Instantiate() : nullptr;
}

// Emptying the handle makes the thing count as gone at once. An empty handle is fine, so hiding
// twice does no harm.
void Remove(Handle<Node>& node) {
    if (node) node->Destroy();
    node = nullptr;
}

// Null if the root is empty, the name is not found or the node lacks the component, so every
// caller tests the result.
template <class T>
T* Piece(const Handle<Node>& root, std::string_view name) {
    const Node* node = root ? root->FindDeep(name) : nullptr;
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

bool HostScreen::OpenAd() {
    _ad = Spawn("Ad");
    if (!_ad) return false;
    // CloseAd leaves the tap set, and without this reset the next ad would close as soon as it
    // opened.
    _closeTapped = false;
    if (auto* close = Piece<Button>(_ad, "CloseButton")) _closeButton = close->Clicked.Subscribe([this] { _closeTapped = true; });

    auto* player = Piece<VideoPlayer>(_ad, "Clip");
    auto* picture = Piece<RawImage>(_ad, "Clip");
    // Without the clip the ad still opens, with the picture its template gives it.
    if (player && picture && Assets::Exists(AdClip)) {
        player->SetClip(Assets::Load<VideoClip>(AdClip));
        player->Play();
        picture->Source = player->TargetTexture();
    }

    Input::ReleaseAll();
    World::Current().SetCovered(true);
    return true;
}

void HostScreen::CloseAd() {
    Remove(_ad);
    World::Current().SetCovered(false);
}

void HostScreen::SetCountdown(float secondsLeft, float totalSeconds) {
    if (Node* countdown = _ad ? _ad->FindDeep("Countdown") : nullptr) countdown->SetActive(true);
    // Rounded up, so 2.2 seconds left shows 3 and the last second shows 1.
    if (auto* digit = Piece<Text>(_ad, "Seconds")) digit->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    if (auto* ring = Piece<Image>(_ad, "Ring")) ring->FillAmount = secondsLeft / totalSeconds;
}

void HostScreen::ShowBanner(BannerSize size) {
    if (!_banner) _banner = Spawn("Banner");
    // A banner already up is resized in place. A size of 320 by 50 becomes 640 by 100 canvas
    // units.
    if (auto* strip = Piece<RectTransform>(_banner, "Strip")) strip->SetSize(Vec2(size.Width, size.Height) * CanvasUnitsPerPoint);
}

void HostScreen::HideBanner() { Remove(_banner); }

void HostScreen::ShowToast(const std::string& message, float seconds) {
    if (!_toast) {
        _toast = Spawn("Toast");
        _toastAge = 0;
    }
    // The end is counted from the age of the toast on show: at age 1.2 a new message for 2 seconds
    // ends at 3.2, and it does not fade in again.
    _toastSeconds = _toastAge + seconds;
    if (auto* text = Piece<Text>(_toast, "Message")) text->SetText(message);
}

void HostScreen::Update(float realSeconds) {
    if (!_toast) return;
    _toastAge += realSeconds;
    // Comes before the fade, so the time left is above zero there. For a 2-second toast, alpha is
    // 0.5 at 0.075 and at 1.925 seconds, and 1 from 0.15 to 1.85.
    if (_toastAge >= _toastSeconds) return Remove(_toast);
    if (auto* group = _toast->Get<CanvasGroup>())
        group->Alpha = std::min({_toastAge, _toastSeconds - _toastAge, ToastFadeSeconds}) / ToastFadeSeconds;
}

}  // namespace rt
