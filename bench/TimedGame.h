#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>

#include "Meters.h"
#include "driver/Driver.h"
#include "engine/core/files/TemporaryFolder.h"
#include "engine/physics/world/Physics.h"
#include "engine/render/output/Offscreen.h"
#include "shell/GameMode.h"

namespace rt::bench {

/// What a run of frames cost.
struct FrameTimes {
    Series Whole;
    Series Logic;      ///< all but the drawing, in processor time of the game's thread
    Series Processor;  ///< the whole of each drawn frame, in processor time
    Series Drawing;    ///< of each drawn frame, in processor time of the game's thread, which feeds the rasteriser
    Series DrawCalls, Triangles;
    PhysicsWork Work;

    /// How long they would have lasted in the window, where no frame is shorter than the frame rate allows.
    double PacedMilliseconds() const;
};

/// The real game in a fresh folder, played by the driver's commands and drawn as the window draws it, with every frame timed.
class TimedGame {
public:
    /// One who is past the tutorials and has a well-equipped car in each mode.
    struct Veteran {
        GameContentTypeEnum Mode = GameContentTypeEnum::Race;
        int Level = 1;
    };

    /// Draws every so many frames; 0 draws none.
    int DrawEvery = 1;
    /// Frames that last longer than this are described on the error stream, to find out what made them slow; 0 describes none.
    static inline double DescribeSlowerThan = 0;
    /// Writes over the processor's caches in each frame that is not drawn, outside the timing, as drawing does, so that
    /// the logic has to fetch its data again as in a drawn frame.
    static inline bool ColdCaches = false;

    /// Without a player it is the very first start.
    explicit TimedGame(std::optional<Veteran> player = {});

    /// Throws when a command fails.
    void Play(std::initializer_list<std::string_view> commands);
    /// Whether a condition of the driver comes to hold within that time.
    bool Await(std::string_view condition, float seconds);
    /// Whether a condition of the driver holds now.
    bool Holds(std::string_view condition);
    /// The frames since the last call.
    FrameTimes TakeTimes();
    /// Saves the frame that many frames after the last `TakeTimes`, as the window would draw it, outside the timing.
    void SavePicture(std::filesystem::path file, size_t frame);

private:
    void Draw();
    void SpoilCaches();
    void EndFrame();
    void RestartClocks();
    void DescribeSlowFrame(double whole, double logic, double processor);

    TemporaryFolder _saves;
    Offscreen _screen{std::nullopt};
    Game _game;
    DrawList _overlay;
    Subscription _drawing, _timing;
    std::optional<driver::Driver> _driver;

    FrameTimes _times;
    Stopwatch _frame;
    double _processorAtFrameStart = 0, _threadAtFrameStart = 0;
    std::optional<double> _drawMilliseconds;  ///< of the game's thread in this frame, if it was drawn
    double _spoilMilliseconds = 0;            ///< of the game's thread in this frame, spent writing over the caches
    size_t _heapAtFrameStart = 0;
    PhysicsWork _workBefore;  ///< at the last `TakeTimes`
    std::filesystem::path _pictureFile;
    size_t _pictureFrame = 0;
};

}  // namespace rt::bench
