/*
 * Tests a headless host that keeps input events, timer ticks, posted ids and presented frames in
 * memory, and a scaled host that shows such a device host at an integer scale. Each test builds a
 * host and queues events through its helpers or a virtual clock. It then takes them with NextEvent
 * or PollEvent and compares their text forms in order. NextEvent alone asks a source for more once
 * the queue is dry, and ticks are queued only when AdvanceTime reaches them, behind whatever is
 * already waiting.
 */
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/scaled_host.h"
#include "platform/surface.h"
#include "support/event_text.h"

namespace rivo {
namespace {

// Takes events until NextEvent returns false and turns each into its text form, so a test can
// compare the whole queue in one list. With a source set, NextEvent may first ask it for more
// before it gives up.
std::vector<std::string> Drain(Host& host) {
  std::vector<std::string> seen;
  InputEvent e;
  while (host.NextEvent(e))
    seen.push_back(testing::DescribeEvent(e));
  return seen;
}

using Lines = std::vector<std::string>;

TEST(HeadlessHost, QueueKeepsOrderAndRunsDryWithFalse) {
  HeadlessHost host({800, 600});
  InputEvent e;
  // An empty queue with no source gives false at once instead of waiting.
  EXPECT_FALSE(host.NextEvent(e));
  host.MoveTo({1, 2});
  host.Post(7);
  host.RequestClose();
  // The three helpers queue in call order, and the events come out in that order.
  EXPECT_EQ(Drain(host), (Lines{"move 1 2", "posted 7", "close"}));
  // A loop that ran dry ends, but the next one sees newly queued events.
  host.Type("x");
  EXPECT_EQ(Drain(host), (Lines{"text x"}));
}

TEST(HeadlessHost, ASourceFeedsWaitingLoopsOnceTheQueueIsDry) {
  HeadlessHost host({800, 600});
  Lines work;
  int calls = 0;
  // Trace: call 1 queues a move and a text and returns true; call 2 queues nothing but returns
  // true, so it is asked again; call 3 queues close; call 4 returns false, which ends the wait.
  // That makes 4 calls in all.
  host.SetSource([&](HeadlessHost& h) {
    switch (++calls) {
      case 1:
        h.MoveTo({1, 1});
        h.Type("y");
        return true;
      case 2:
        work.push_back("saved");  // work of its own, nothing queued: asked again
        return true;
      case 3:
        h.RequestClose();
        return true;
      default:
        return false;
    }
  });
  host.Post(5);
  InputEvent e;
  ASSERT_TRUE(host.PollEvent(e));
  EXPECT_FALSE(host.PollEvent(e)) << "a job looking in passing never asks the source";
  EXPECT_EQ(calls, 0);
  // Only now does the source run. Its first call queues two events, and this call takes the first
  // of them.
  ASSERT_TRUE(host.NextEvent(e));
  EXPECT_EQ(testing::DescribeEvent(e), "move 1 1");
  host.Post(6);
  // The text left from call 1 and the newly posted 6 come out before the source is asked again for
  // calls 2 to 4.
  EXPECT_EQ(Drain(host), (Lines{"text y", "posted 6", "close"})) << "queued events come first";
  EXPECT_EQ(work, Lines{"saved"});
  EXPECT_EQ(calls, 4);
}

TEST(HeadlessHost, HelpersQueueTheEventsOfTheRealWindow) {
  struct Case {
    const char* name;
    std::function<void(HeadlessHost&)> act;
    Lines expected;
  };
  const Case cases[] = {
      {"click",
       [](HeadlessHost& h) {
         h.Click({10, 20});
       },
       {"leftdown 10 20", "leftup 10 20"}},
      {"double-click",
       [](HeadlessHost& h) {
         // A double click queues a whole first click, then a doubleclick event in place of a
         // second press, then that press's release.
         h.DoubleClick({5, 6});
       },
       {"leftdown 5 6", "leftup 5 6", "doubleclick 5 6", "leftup 5 6"}},
      {"right click",
       [](HeadlessHost& h) {
         h.RightClick({3, 4});
       },
       {"rightdown 3 4", "rightup 3 4"}},
      {"move",
       [](HeadlessHost& h) {
         h.MoveTo({-1, 9});
       },
       {"move -1 9"}},
      {"plain key",
       [](HeadlessHost& h) { h.PressKey(Key::kEnter); },
       {"keydown enter", "keyup enter"}},
      {"key with modifiers",
       [](HeadlessHost& h) { h.PressKey(Key::kCharacter, 'A', true, true); },
       {"keydown A ctrl shift", "keyup A ctrl shift"}},
      {"text in one event", [](HeadlessHost& h) { h.Type("a\xC3\xA9z"); }, {"text a\xC3\xA9z"}},
      {"close", [](HeadlessHost& h) { h.RequestClose(); }, {"close"}},
      {"terminate", [](HeadlessHost& h) { h.RequestTerminate(); }, {"terminate"}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh host, so the expected list holds only that helper's events.
    HeadlessHost host({100, 100});
    c.act(host);
    EXPECT_EQ(Drain(host), c.expected) << c.name;
  }
}

TEST(HeadlessHost, ThePointerIsWhereTheLastMouseEventTakenHappened) {
  HeadlessHost host({100, 100});
  EXPECT_EQ(host.PointerPosition(), std::nullopt) << "no mouse event yet";
  host.MoveTo({10, 20});
  host.PressKey(Key::kEnter);
  host.RightClick({30, 40});
  InputEvent e;
  // The queue holds move, keydown, keyup, rightdown, rightup; taking the move sets the pointer.
  ASSERT_TRUE(host.NextEvent(e));
  EXPECT_EQ(host.PointerPosition(), (Point{10, 20}));
  ASSERT_TRUE(host.NextEvent(e));
  // These two take keydown and keyup. The right click is still queued, so it does not count yet.
  ASSERT_TRUE(host.NextEvent(e));
  EXPECT_EQ(host.PointerPosition(), (Point{10, 20}))
      << "keys leave it, queued clicks do not count yet";
  ASSERT_TRUE(host.PollEvent(e));
  EXPECT_EQ(host.PointerPosition(), (Point{30, 40})) << "a polled click counts too";
}

TEST(HeadlessHost, TimersTickInDueOrder) {
  struct Start {
    int id;
    int period_ms;
  };
  struct Case {
    const char* name;
    std::vector<Start> timers;
    std::vector<int> steps_ms;
    Lines expected;
  };
  // Ticks come at each whole period after the start. For example, with periods of 30 and 50 over
  // 140 ms they come at 30, 50, 60, 90, 100 and 120; 150 is past the end. At a shared moment the
  // lower id goes first: in the next case, timer 3 at 40 goes before timer 9. A zero period is
  // expected to tick once per millisecond.
  const Case cases[] = {
      {"whole periods only", {{101, 50}}, {120}, {"timer 101", "timer 101"}},
      {"exactly due", {{101, 50}}, {50}, {"timer 101"}},
      {"not yet due", {{101, 50}}, {49}, {}},
      // Small steps must carry the time already passed over to the next step.
      {"steps add up", {{101, 50}}, {20, 20, 20, 20, 20}, {"timer 101", "timer 101"}},
      {"two timers interleave",
       {{1, 30}, {2, 50}},
       {140},
       {"timer 1", "timer 2", "timer 1", "timer 1", "timer 2", "timer 1"}},
      {"same moment goes by id", {{9, 40}, {3, 20}}, {40}, {"timer 3", "timer 3", "timer 9"}},
      {"zero period still advances", {{5, 0}}, {3}, {"timer 5", "timer 5", "timer 5"}},
  };
  for (const Case& c : cases) {
    HeadlessHost host({100, 100});
    for (const Start& s : c.timers)
      host.StartTimer(s.id, s.period_ms);
    // Five 20 ms steps reach 100, so they give the ticks at 50 and 100, just as one 100 ms step
    // would.
    for (int step : c.steps_ms)
      host.AdvanceTime(step);
    EXPECT_EQ(Drain(host), c.expected) << c.name;
  }
}

TEST(HeadlessHost, TimersStopRestartAndStartFromTheCurrentTime) {
  HeadlessHost host({100, 100});
  host.AdvanceTime(70);
  host.StartTimer(1, 50);  // first tick at 120, not 50
  host.StartTimer(2, 50);
  host.AdvanceTime(40);  // t = 110
  EXPECT_EQ(Drain(host), Lines{});
  host.StartTimer(2, 50);  // restarted: next tick at 160
  host.StopTimer(3);       // stopping a timer that never ran does nothing
  host.AdvanceTime(20);    // t = 130
  // Timer 1 started at 70, so it ticks at 120. Timer 2 was restarted at 110, so it waits until
  // 160.
  EXPECT_EQ(Drain(host), Lines{"timer 1"});
  host.StopTimer(1);
  EXPECT_FALSE(host.IsTimerRunning(1));
  EXPECT_TRUE(host.IsTimerRunning(2));
  host.AdvanceTime(100);  // t = 230
  // Timer 2 ticks at 160 and 210; its next tick, at 260, is still ahead.
  EXPECT_EQ(Drain(host), (Lines{"timer 2", "timer 2"}));
}

TEST(HeadlessHost, TicksQueueBehindEventsAlreadyWaiting) {
  HeadlessHost host({100, 100});
  host.StartTimer(4, 10);
  host.Click({1, 1});
  // The tick due at 10 is queued when time reaches it. It lands behind the click queued earlier
  // and ahead of the move queued after.
  host.AdvanceTime(10);
  host.MoveTo({2, 2});
  EXPECT_EQ(Drain(host), (Lines{"leftdown 1 1", "leftup 1 1", "timer 4", "move 2 2"}));
}

TEST(HeadlessHost, PostFromAnotherThreadArrivesInOrder) {
  HeadlessHost host({100, 100});
  constexpr int kCount = 2000;
  // Post runs on a second thread while this thread takes events, so the queue is used from both
  // sides at once.
  std::thread worker([&host] {
    for (int id = 1; id <= kCount; ++id)
      host.Post(id);
  });
  // Drain while the worker posts, so the queue is used from both sides.
  std::vector<int> ids;
  InputEvent e;
  while (static_cast<int>(ids.size()) < kCount) {
    // False here means only that the queue is empty for the moment while the worker is still
    // posting, so the loop yields and tries again.
    if (!host.NextEvent(e)) {
      std::this_thread::yield();
      continue;
    }
    ASSERT_EQ(e.type, EventType::kPosted);
    ids.push_back(e.id);
  }
  worker.join();
  for (int i = 0; i < kCount; ++i)
    ASSERT_EQ(ids[static_cast<size_t>(i)], i + 1);
  // Once the worker has joined and all 2000 ids have been taken, nothing is left.
  EXPECT_FALSE(host.NextEvent(e));
}

TEST(HeadlessHost, PresentKeepsACopyOfTheFrame) {
  HeadlessHost host({5, 3});
  EXPECT_EQ(host.last_frame(), nullptr);
  Surface frame(5, 3);
  auto set = [&frame](int x, int y, uint32_t argb) {
    // Stride is in bytes, so stride / 4 is the number of 32-bit pixels in one row.
    frame.pixels()[y * frame.stride() / 4 + x] = argb;
  };
  set(0, 0, 0xFF112233);
  set(4, 2, 0xFF445566);
  host.Present(frame);
  // Painting the next frame must not change what was shown.
  set(0, 0, 0xFF000000);
  set(4, 2, 0xFF000000);
  ASSERT_NE(host.last_frame(), nullptr);
  EXPECT_EQ(host.last_frame()->width(), 5);
  EXPECT_EQ(host.last_frame()->height(), 3);
  EXPECT_EQ(host.last_frame()->PixelAt(0, 0), 0xFF112233u);
  EXPECT_EQ(host.last_frame()->PixelAt(4, 2), 0xFF445566u);
  // A pixel never set keeps the opaque black that a new Surface starts with.
  EXPECT_EQ(host.last_frame()->PixelAt(1, 1), 0xFF000000u);

  Surface other(2, 7);
  other.pixels()[6 * other.stride() / 4 + 1] = 0xFF778899;
  // A frame of another size replaces the kept copy whole, and the count goes up with each Present.
  host.Present(other);
  ASSERT_EQ(host.last_frame()->width(), 2);
  EXPECT_EQ(host.last_frame()->height(), 7);
  EXPECT_EQ(host.last_frame()->PixelAt(1, 6), 0xFF778899u);
  EXPECT_EQ(host.frames_presented(), 2);
}

TEST(ScaledHost, SizesAndPositionsAreLogicalFramesAreDevicePixels) {
  HeadlessHost device({3841, 2160});
  ScaledHost host(device, 2);
  // Client size is the device size divided by the scale, with the remainder dropped: 3841 / 2
  // gives 1920.
  EXPECT_EQ(host.ClientSize(), (Size{1920, 1080}));
  device.Click({201, 99});
  device.MoveTo({3, 5});
  // Device positions are divided the same way, so 201,99 becomes 100,49 and 3,5 becomes 1,2.
  EXPECT_EQ(Drain(host), (Lines{"leftdown 100 49", "leftup 100 49", "move 1 2"}));
  EXPECT_EQ(host.PointerPosition(), (Point{1, 2}));

  // FrameFor gives the logical size times the scale in device pixels, 1920 * 2 = 3840, not the
  // device's 3841.
  const Surface frame = FrameFor(host);
  EXPECT_EQ(frame.width(), 3840);
  EXPECT_EQ(frame.scale(), 2.0);
  EXPECT_EQ(frame.LogicalSize(), (Size{1920, 1080}));
  host.Present(frame);
  ASSERT_NE(device.last_frame(), nullptr);
  // The device receives the frame at its device-pixel width.
  EXPECT_EQ(device.last_frame()->width(), 3840);
}

TEST(ScaledHost, TheScaleIsChosenOrFollowsTheScreen) {
  struct Case {
    int chosen;
    int width;
    int scale;
  };
  // A chosen 0 follows the width: 1 below 3200 and 2 from 3200 up, and 7680 still gives 2. A
  // chosen 1 or 3 is kept as it is. In these cases 5 and -1 give what the width alone would give.
  const Case cases[] = {{0, 1920, 1}, {0, 3199, 1}, {0, 3200, 2}, {0, 7680, 2},
                        {1, 3840, 1}, {3, 1920, 3}, {5, 3840, 2}, {-1, 1280, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(InterfaceScaleFor(c.chosen, c.width), c.scale) << c.chosen << " at " << c.width;
  }
}

}  // namespace
}  // namespace rivo
