#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/game_mode.h"
#include "shell/game_scene.h"
#include "tools/cut_candidates.h"

class Game;
class LevelMap;
class PlayerHand;

// One level in play for the solver: a headless game of its own with a fresh profile, the game's own scene,
// the level started as the level list starts it, and cuts swiped through the player's hand at a player's
// pace. The engine keeps one current game per thread, so each thread holds at most one of these at a time.
class SolverGame {
public:
    // After a cut the next one follows once every body is this slow (m/s and degrees/s)...
    static constexpr float SETTLED_SPEED = 0.05f;
    static constexpr float SETTLED_SPIN = 3.0f;
    // ...for this long in a row, as a piece tipping off a ledge starts slowly...
    static constexpr double STILL_FOR = 0.5;
    // ...but not before the pieces have had time to start falling, and not later than the cap.
    static constexpr double MIN_PAUSE = 0.25;
    static constexpr double PAUSE_CAP = 3.0;
    // A star box resting in its goal zone is waited for until it is counted, up to this long.
    static constexpr double COUNT_CAP = 3.0;
    // Grid of the state compared between cut sequences: metres and degrees.
    static constexpr float SAME_POSITION = 0.05f;
    static constexpr float SAME_ROTATION = 5.0f;

    SolverGame(const std::filesystem::path& levelFolder, GameMode mode, int number);
    ~SolverGame();
    SolverGame(const SolverGame&) = delete;
    SolverGame& operator=(const SolverGame&) = delete;

    // Why the level could not be started; empty when it is in play.
    const std::string& loadError() const { return loadError_; }
    int par() const;

    // The candidate cuts of the level as it stands, told apart on a grid of `samePlace` metres.
    std::vector<CutSegment> Candidates(float samePlace) const;
    // What `cut` would cut now; empty when nothing (see CutCandidates::CutKey).
    std::string CutKey(const CutSegment& cut, float samePlace) const;

    // Swipes `cut` and waits for the pieces to settle or the level to be won; false when the swipe cut
    // nothing.
    bool Play(const CutSegment& cut);
    bool Won() const;
    // Undoes the last cut the player's way and waits out the rewind; true only when every body is back
    // bit for bit (position, rotation and velocities) where it was when the cut was swiped.
    bool Rewind();

    // The bodies' positions, rotations and pieces on a coarse grid, so that cut sequences that leave the
    // level the same way compare equal.
    uint64_t StateHash() const;

private:
    // Every simulated body's exact position, rotation and velocities, in scene order.
    std::vector<float> ExactState() const;
    bool Settled() const;
    bool BoxBeingCounted() const;
    WorldRect View() const;

    std::unique_ptr<Game> game_;
    GameScene scene_;
    std::unique_ptr<PlayerHand> hand_;
    std::string loadError_;
    std::vector<float> beforeCut_;
};
