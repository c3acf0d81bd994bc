#pragma once
// One run of the program in this process against the local test world: start-up to the login screen, the login by
// key and mouse, entering the world, then the timing of the world's frames. The results go into a plain structure
// that a parent process can read from shared memory.

#include <cstdint>

namespace quarn::clientworldbench {

enum class EClientWorldScene {
    // The built-in world: a few creatures and the world's script.
    Quiet,
    // The busy world (BusyWorld.h), played with the help channel, the skills, the battle list, the backpack's window,
    // the minimap, the hunting and loot analysers and the cooldown bar in view.
    Busy
};

struct TClientWorldMeasurements {
    static constexpr int frameCount = 600;

    bool completed = false;
    char failure[512] = {};
    // The scene graph that drew, as Qt reports it, and for OpenGL the driver's renderer string.
    char graphics[160] = {};
    // From making the application object to the first frame showing the login mask.
    double startUpMs = 0;
    // Its parts: making the application object (options, graphics environment, resources), opening the client
    // window with its game client, and the rest (the assets load, the game window and its login mask appear).
    double constructionMs = 0;
    double windowMs = 0;
    // From the Enter in the login mask to the first frame showing the character list.
    double loginToCharactersMs = 0;
    // From the Enter on the character to the first frame drawing the world.
    double characterToWorldMs = 0;
    int framesRecorded = 0;
    double tickMs[frameCount] = {};
    double syncMs[frameCount] = {};
    // The session's processing of the server's messages since the frame before.
    double pollMs[frameCount] = {};
    // The main thread's processor time in the three.
    double cpuMs[frameCount] = {};
    // Heap allocations (operator new) of the program's main thread in the tick and the synchronisation, in the
    // processing of the server's messages, and from one frame on screen to the next.
    int64_t clientAllocations[frameCount] = {};
    int64_t pollAllocations[frameCount] = {};
    int64_t frameAllocations[frameCount] = {};
    double renderMs[frameCount] = {};
    double wholeMs[frameCount] = {};
    double recordingMs = 0;
    // Steps of the other creatures seen by the client while the frames were timed.
    int creatureSteps = 0;
    double meanDrawListEntries = 0;
    // Creatures the client kept (the player's own aside) and chat lines it received, while the frames were timed.
    double meanCreatures = 0;
    int chatLines = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    int mapWidth = 0;
    int mapHeight = 0;

    // The soak (runClientWorldSoak): a sample at the end of each of its minutes.
    static constexpr int maxSoakMinutes = 24 * 60;
    int soakMinutes = 0;
    // The program's resident memory, in MB.
    double soakResidentMb[maxSoakMinutes] = {};
    // The 99th percentile of the client's work per frame in that minute (the tick, the synchronisation and the
    // processing of the server's messages, as above).
    double soakP99Ms[maxSoakMinutes] = {};
    int soakFrames[maxSoakMinutes] = {};
    // The Qt Quick items in the window's item tree.
    int soakLiveItems[maxSoakMinutes] = {};
    // The minutes each of the two windows compared holds (the first and the last ten, fewer in a shorter soak), and
    // the 99th percentile of the client's work over all their frames.
    int soakWindowMinutes = 0;
    double soakFirstWindowP99Ms = 0;
    double soakLastWindowP99Ms = 0;
};

// The `fraction` percentile (nearest rank) of `count` values, at least one.
double percentileOf(const double* values, int count, double fraction);

// `renderer` is the renderer option's value (the software scene graph or OpenGL). Reports a failure in the
// structure, never by an exception.
void runClientWorld(int renderer, EClientWorldScene scene, TClientWorldMeasurements& measurements);
// The busy world under the software scene graph for `minutes` of `minuteMs` each (at most maxSoakMinutes), sampled
// at the end of each.
void runClientWorldSoak(int minutes, int minuteMs, TClientWorldMeasurements& measurements);

} // namespace quarn::clientworldbench
