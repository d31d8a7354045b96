/*
 * Checks the ad helpers on their own: how a callback set is filled from fewer than four arguments,
 * what a rewarded video request does in the default and in the editor helper, and what clearing an
 * event leaves. The video test reads a counter shared by the helpers, so it compares with a value
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include "shell/services/ads/ADHelper.h"

namespace rt {
namespace {

/// Which of the four callbacks a set holds, in the order load, show, click, close.
std::string Filled(const AdResultCallbacks& callbacks) {
    std::string filled;
    for (const auto* callback :
         {&callbacks.OnLoadCallback, &callbacks.OnShowCallback, &callbacks.OnClickCallback, &callbacks.OnCloseCallback})
        filled += *callback ? 'x' : '.';
    return filled;
}

}  // namespace

TEST(AdHelpers, FewerCallbacksFillTheSetFromItsEnd) {
    const ADResultCallback any = [](const VyAdResult&) {};
    EXPECT_EQ(Filled(AdResultCallbacks()), "....");
    EXPECT_EQ(Filled(AdResultCallbacks(any)), "...x");
    EXPECT_EQ(Filled(AdResultCallbacks(any, any)), "..xx");
    EXPECT_EQ(Filled(AdResultCallbacks(any, any, any)), ".xxx");
    EXPECT_EQ(Filled(AdResultCallbacks(any, any, any, any)), "xxxx");
}

TEST(AdHelpers, TheEditorGrantsAVideoAtOnceAndTheDefaultOnlyKeepsTheRequest) {
    std::vector<VyAdResult> closed;
    // A single callback lands in the close slot, so the vector collects close results and nothing
    // else.
    const AdResultCallbacks callbacks([&](const VyAdResult& result) { closed.push_back(result); });

    DefaultADHelper plain;
    const int32_t before = ADHelperBase::GetVideoSeralId();
    EXPECT_EQ(plain.ShowRewardVideo(callbacks, "shop"), 0);
    EXPECT_TRUE(closed.empty());

    EditorAdHelper editor;
    EXPECT_EQ(editor.ShowRewardVideo(callbacks, "reward"), 0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].Code, VyAdResult::CodeSuccess);
    EXPECT_EQ(closed[0].Tag, -1);
    EXPECT_EQ(closed[0].Scene, "reward");
    // Reading the counter takes a number too, hence the last 1: if the first read gave n, the
    // videos took n+1 to n+3 and this read gets n+4.
    EXPECT_EQ(ADHelperBase::GetVideoSeralId(), before + 1 + 2 + 1) << "one for the default's video, two for the editor's";
    EXPECT_EQ(editor.Alias(), "Editor");
}

TEST(AdHelpers, ClearingAnEventKeepsItsScene) {
    VyAdEvent event{VyAdType::RewardedVideo, VyAdAction::Close, VyAdResult{VyAdResult::CodeFail, "no fill", 3, "shop"}, "shop"};
    event.Clear();
    EXPECT_EQ(event.Type, VyAdType::Undefined);
    EXPECT_EQ(event.Action, VyAdAction::Undefined);
    EXPECT_FALSE(event.Result);
    EXPECT_EQ(event.AdScene, "shop");
}

}  // namespace rt
