/*
 * Judges one level file by playing it in a series of fresh headless games and gathering each
 * broken rule as a "rule: why" text. Verify takes the mode and number from the path, then uses a
 * first session for the par, the starting layout, the view check and the play of the hint. After
 * that IdleFaults, TimingFaults and AimFaults build sessions of their own on the same file, so
 * nothing one play did to the level carries over to the next. Each check returns an empty list
 * when its rule holds, and Append joins the lists in the order the checks run.
 */
#include "tools/level_verifier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/game_mode.h"
#include "flow/controller.h"
#include "level/level_map.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "tools/level_check_tool.h"
#include "tools/level_files.h"
#include "tools/level_session.h"
#include "tools/player_hand.h"

namespace fs = std::filesystem;

namespace {

// The screens the game frames the levels for (see Camera::OrthographicSizeFor), from the desktop's and
// tablets' (shown with bars at 9:16) to the tallest phones.
struct ScreenShape {
    const char* name;
    PixelSize pixels;
};
// Ordered from the widest screen to the narrowest. ViewFaults stops at the first shape an object
// does not fit, so this order decides which screen a fault names.
constexpr ScreenShape SCREEN_SHAPES[] = {
    {"3:4", {1536, 2048}}, {"10:16", {1200, 1920}},  {"9:16", {1080, 1920}},
    {"1:2", {1080, 2160}}, {"9:19.5", {1080, 2340}}, {"9:21", {1080, 2520}},
};

// Rounds to centimetres: 0.0567 becomes "0.06 m".
std::string Metres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f m", value);
    return text;
}

// %g drops trailing zeros, so 0.3 gives "0.3 s" and 1.0 gives "1 s".
std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", value);
    return text;
}

// Builds a new session for each try, since a played level is already cut. A session that does not
// load counts as not won.
bool WinsWith(const fs::path& file, GameMode mode, int number, double pause, Vec2 nudge = {}) {
    LevelSession session(file, mode, number);
    return session.error().empty() && session.PlayHint(pause, nudge);
}

// Gives one fault at most, naming each pause that lost: if 0.3 and 2.5 lose and 1.0 wins, the list
// reads "0.3 s, 2.5 s".
std::vector<std::string> TimingFaults(const fs::path& file, GameMode mode, int number) {
    std::string lost;
    for (const double pause : LevelVerifier::TIMING_PAUSES) {
        if (!WinsWith(file, mode, number, pause)) {
            lost += (lost.empty() ? "" : ", ") + Seconds(pause);
        }
    }
    if (lost.empty()) {
        return {};
    }
    return {std::string(LevelVerifier::TIMING) + ": the hint does not win with pauses of " + lost +
            " between cuts"};
}

std::vector<std::string> AimFaults(const fs::path& file, GameMode mode, int number) {
    // The nudges are diagonal, so each axis gets the length divided by the root of two: 0.05 /
    // 1.414 is about 0.035, and a shift of (0.035, 0.035) is again 0.05 long, the distance the
    // fault text states.
    const float step = LevelVerifier::AIM_NUDGE / std::sqrt(2.0f);
    const struct {
        const char* name;
        Vec2 nudge;
    } nudges[] = {
        {"up and left", {-step, step}},
        {"up and right", {step, step}},
        {"down and left", {-step, -step}},
        {"down and right", {step, -step}},
    };
    std::string lost;
    for (const auto& [name, nudge] : nudges) {
        // Both ends get the same nudge, so a cut is shifted without being turned or stretched.
        if (!WinsWith(file, mode, number, LevelVerifier::AIM_PAUSE, nudge)) {
            lost += (lost.empty() ? "" : ", ") + std::string(name);
        }
    }
    if (lost.empty()) {
        return {};
    }
    return {std::string(LevelVerifier::AIM) + ": the hint does not win with both ends of every cut moved " +
            Metres(LevelVerifier::AIM_NUDGE) + " " + lost};
}

// A body moves by itself when the level makes it: kinematic, or turned by a motor.
bool MadeToMove(const Rigidbody2D& body) {
    if (body.bodyType() != RigidbodyType2D::Dynamic) {
        return true;
    }
    // Looks at the joint on the body's own node; a body that a motor elsewhere drives through
    // contact still counts as still.
    const HingeJoint2D* joint = body.GetComponent<HingeJoint2D>();
    return joint != nullptr && joint->useMotor();
}

// A body by its path below the level's live content, which the level may re-make while it starts.
std::string BodyPath(const Node& body, const Node& level) {
    std::string path;
    // Builds the path from the body upwards and stops below `level`, whose own name is left out: a
    // Box under Content under the level gives "Content/Box".
    for (const Node* node = &body; node != nullptr && node->parent() != &level; node = node->parent()) {
        path = path.empty() ? node->name : node->name + "/" + path;
    }
    return path;
}

// Where each body that is not made to move is, by its path.
std::map<std::string, Vec2> StillBodies(const Node& level) {
    std::map<std::string, Vec2> bodies;
    for (const Rigidbody2D* body : level.GetComponentsInChildren<Rigidbody2D>()) {
        if (!MadeToMove(*body)) {
            // emplace keeps the first body found under a path, so siblings of the same name share
            // one entry.
            bodies.emplace(BodyPath(body->node(), level), body->position());
        }
    }
    return bodies;
}

// Leaves the level alone: nothing may drift at the start, and nothing may win it.
std::vector<std::string> IdleFaults(const fs::path& file, GameMode mode, int number) {
    LevelSession session(file, mode, number);
    // A level that does not load gives no fault here, because Verify reports load errors from its
    // own first session.
    if (!session.error().empty()) {
        return {};
    }
    const std::map<std::string, Vec2> before = StillBodies(session.map().node());
    const double start = session.Now();
    std::vector<std::string> faults;
    // Adds the win to the faults gathered so far, so a win during the second wait still comes with
    // the drifts found before it.
    const auto wonAlone = [&] {
        faults.push_back(std::string(LevelVerifier::IDLE) + ": won after " + Seconds(session.Now() - start) +
                         " without a cut");
        return faults;
    };
    // A win this early ends the check before any positions are compared, leaving the win as the
    // one fault.
    if (session.hand().Wait(LevelVerifier::STILL_SECONDS, PlayerHand::LevelWon)) {
        return wonAlone();
    }
    const std::map<std::string, Vec2> after = StillBodies(session.map().node());
    // Compares two moments, the start and two seconds later, by straight distance: a body that
    // swings out and is back by then is not reported. Bodies that appear in between are not looked
    // at, and a drift of exactly STILL_DRIFT passes.
    for (const auto& [path, was] : before) {
        const auto now = after.find(path);
        if (now == after.end()) {
            faults.push_back(std::string(LevelVerifier::STILL) + ": " + path + " is gone within " +
                             Seconds(LevelVerifier::STILL_SECONDS) + " without a cut");
        } else if (const float moved = (now->second - was).Length(); moved > LevelVerifier::STILL_DRIFT) {
            faults.push_back(std::string(LevelVerifier::STILL) + ": " + path + " moves " + Metres(moved) +
                             " in the first " + Seconds(LevelVerifier::STILL_SECONDS) + " without a cut");
        }
    }
    // Carries on in the same game for the remaining 10 - 2 = 8 seconds, so the level has been left
    // alone for IDLE_SECONDS in all.
    if (session.hand().Wait(LevelVerifier::IDLE_SECONDS - LevelVerifier::STILL_SECONDS,
                            PlayerHand::LevelWon)) {
        return wonAlone();
    }
    return faults;
}

// How far the box reaches past the view's edges; the largest overshoot and its edge, or nothing.
std::optional<std::pair<float, const char*>> Overshoot(const LayoutItem& item, Vec2 low, Vec2 high) {
    // Each difference is positive when the box sticks out on that side: with the view's left edge
    // at -3 and the box starting at -3.2, the left entry is 0.2.
    const std::pair<float, const char*> edges[] = {
        {low.x - item.min.x, "left"},
        {item.max.x - high.x, "right"},
        {low.y - item.min.y, "bottom"},
        {item.max.y - high.y, "top"},
    };
    const auto worst = std::max_element(edges, std::end(edges));
    // A box that just touches the edge has an overshoot of 0 and counts as inside.
    return worst->first > 0.0f ? std::optional(*worst) : std::nullopt;
}

// Reads the main camera of the running game, so it must be called while a session is alive.
// Without a camera it reports nothing.
std::vector<std::string> ViewFaults(const LevelLayout& layout) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return {};
    }
    const Vec2 eye = camera->transform().position();
    std::vector<std::string> faults;
    for (const LayoutItem& item : layout.items()) {
        // Floors and walls frame the play field and may run on past the screen's edge.
        if (item.kind == "Ground" || item.kind == "Collider") {
            continue;
        }
        for (const ScreenShape& shape : SCREEN_SHAPES) {
            const PixelRect viewport = Camera::ViewportFor(shape.pixels);
            const float ratio = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
            const float halfHeight = Camera::OrthographicSizeFor(ratio);
            // The orthographic size is half the view's height, and the ratio turns it into half
            // the width: a half height of 8 at 9:16 (0.5625) gives a half width of 4.5.
            const Vec2 half{halfHeight * ratio, halfHeight};
            if (const auto over = Overshoot(item, eye - half, eye + half)) {
                faults.push_back(std::string(LevelVerifier::VIEW) + ": " + item.name + " reaches " +
                                 Metres(over->first) + " past the " + over->second + " edge of " +
                                 shape.name + " screens");
                // One fault per object is enough; the narrower shapes after this one are not tried
                // for it.
                break;
            }
        }
    }
    return faults;
}

// Takes `more` by value so that the strings can be moved out of it instead of copied.
void Append(std::vector<std::string>& to, std::vector<std::string> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

LevelVerdict LevelVerifier::Verify(const fs::path& file, double pause) {
    LevelVerdict verdict;
    const std::optional<GameMode> mode = ParseGameMode(file.parent_path().filename().string());
    const std::optional<int> number = LevelNumberOf(file);
    // Must come before any use of `mode` and `number`: both are dereferenced below without a
    // check, which relies on this having turned down paths that give no mode or no number.
    if (std::string problem = LevelFileProblem(file); !problem.empty()) {
        verdict.loadError = std::move(problem);
        return verdict;
    }
    {
        // The block around this session ends it before IdleFaults builds the next game on the same
        // thread.
        LevelSession session(file, *mode, *number);
        if (!session.error().empty()) {
            verdict.loadError = session.error();
            return verdict;
        }
        const LevelMap& map = session.map();
        verdict.par = map.totalPossibleSlice;
        // Taken before the hint is played, because cuts change the objects and layouts are
        // compared as they stand at the start.
        verdict.layout =
            LevelLayout::Of({map.content.Get(), map.node().FindChild("Goal"), map.dynamicContent.Get()});
        Append(verdict.faults, ViewFaults(verdict.layout));
        const double start = session.Now();
        verdict.won = session.PlayHint(pause);
        // Read after the play, when the level has counted the swipes that cut something.
        verdict.cutsUsed = map.currentTotalSlice;
        verdict.secondsToWin = verdict.won ? session.Now() - start : 0.0;
    }
    // These run even when the hint has lost, so one verdict lists all that is wrong. With the
    // first play, a level that loads takes 1 + 1 + 3 + 4 = 9 games.
    Append(verdict.faults, IdleFaults(file, *mode, *number));
    Append(verdict.faults, TimingFaults(file, *mode, *number));
    Append(verdict.faults, AimFaults(file, *mode, *number));
    return verdict;
}
