/*
 * Checks tweens and sequences by moving the clock and reading the position of one node. The cases
 * cover start values, loops, callbacks and the end of a tween by completion, by killing or with
 * its node. Expected positions follow from the elapsed time and the ease.
 */
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

struct TweenTest : EngineTest {
    Node& node = Node::Create("n");
    float X() const { return node.LocalPosition().x; }
};

TEST_F(TweenTest, TakesItsStartValueWhenItStartsAndKeepsItForARestart) {
    int completions = 0;
    const Tween tween = node.TweenLocalX(10, 1).KeepAlive().OnComplete([&] { ++completions; });
    // Moved after the tween was made but before it starts, so it must run from 2 and not from 0.
    node.SetLocalPosition({2, 0, 0});
    Seconds(0.5f);
    // The default ease is three quarters through at half time: 2 + 8 * 0.75 = 8, where a linear
    // one would give 6.
    EXPECT_NEAR(X(), 8, 1e-3f);
    Seconds(0.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    EXPECT_EQ(X(), 2);
    node.KillTweens();
    Seconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsOfEachKind) {
    // A quarter into the second loop from 0 to 4, Restart is at 1, Yoyo at 4 - 1 and Incremental
    // at 4 + 1.
    for (const auto& [type, expected] : {std::pair{LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}}) {
        for (const bool inSequence : {false, true}) {
            node.SetLocalPosition(Vec3(0));
            const Tween move = node.TweenLocalX(4, 1).Ease(Easing::Linear);
            (inSequence ? Tween(Sequence(node).Append(move)) : move).Loops(Tween::Forever, type);
            Seconds(1.25f);
            EXPECT_NEAR(X(), expected, 1e-3f);
            node.KillTweens();
        }
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAndACallbackMayKillIt) {
    std::string trace;
    const Sequence sequence(node);
    sequence.AppendCallback([&] { trace += "start "; })
        .Append(node.TweenLocalX(1, 0.2f))
        .Join(node.TweenLocalY(1, 0.3f))
        .AppendInterval(0.2f);
    sequence.AppendCallback([&] {
        trace += "end ";
        // "start end " has exactly 10 characters, so the kill comes at the end of the second loop,
        // from within the sequence's own callback.
        if (trace.size() > 10) sequence.Kill();
    });
    sequence.Loops(Tween::Forever);
    // An empty sequence has no length, and looping it forever must not hang the update.
    Sequence(node).Loops(Tween::Forever);
    Seconds(0.45f);
    EXPECT_EQ(node.LocalPosition(), Vec3(1, 1, 0));
    Seconds(3);
    EXPECT_EQ(trace, "start end start end ");
}

TEST_F(TweenTest, DiesWithItsNode) {
    const Tween tween = node.TweenScale(2, 0.1f).OnComplete([] { FAIL(); });
    node.Destroy();
    Seconds(1);
    EXPECT_FALSE(tween.IsAlive());
}

}  // namespace
}  // namespace rt
