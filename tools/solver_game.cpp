/*
 * Wraps a running game so that a solver can try cuts on a level, take the last one back and
 * recognise positions it has seen. The constructor starts the level and waits until it can be
 * sliced. From there a search asks for Candidates, calls Play, which returns after the pieces have
 * settled or a time cap has passed, and compares StateHash values. Play stores the exact state
 * just before the cut in beforeCut_, and Rewind checks itself against that, so Rewind answers for
 * the latest Play alone.
 */
#include "tools/solver_game.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "flow/controller.h"
#include "flow/game_controller.h"
#include "level/level_map.h"
#include "level/objects/star_box.h"
#include "platform/engine/game.h"
#include "platform/geometry/polygon.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/window.h"
#include "platform/slicer/shape_outline.h"
#include "tools/level_verifier.h"
#include "tools/player_hand.h"

namespace fs = std::filesystem;

namespace {

// Long enough for the start-up to decide between the menu and the first level.
constexpr double START_UP_SECONDS = 0.6;
// The rewind's own delay and the appearance pause after it, with room to spare.
constexpr double REWIND_CAP = 1.0;

// The result depends on the order in which values are mixed in, so callers must feed them in a
// fixed order.
uint64_t Mix(uint64_t hash, int64_t value) {
    hash ^= static_cast<uint64_t>(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

int64_t OnGrid(float value, float step) {
    // Rounds to the nearest grid index: 0.26 on a step of 0.1 gives 3. Two close values on either
    // side of a rounding border still get different indices.
    return std::llround(value / step);
}

std::vector<Rigidbody2D*> MovingBodies(const LevelMap& map) {
    std::vector<Rigidbody2D*> bodies;
    for (const Node* part : {map.content.Get(), map.dynamicContent.Get()}) {
        if (part == nullptr) {
            continue;
        }
        for (Rigidbody2D* body : part->GetComponentsInChildren<Rigidbody2D>()) {
            if (body->bodyType() == RigidbodyType2D::Dynamic) {
                bodies.push_back(body);
            }
        }
    }
    return bodies;
}

}  // namespace

SolverGame::SolverGame(const fs::path& levelFolder, GameMode mode, int number)
    : game_(std::make_unique<Game>(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true})),
      scene_(GameScene::Build(*game_, levelFolder)),
      hand_(std::make_unique<PlayerHand>(*game_)) {
    // The start-up makes its own choice of what to show first, so it has to finish before the
    // level is requested.
    hand_->Wait(START_UP_SECONDS);
    scene_.controller->ActiveGame(Controller::LevelRecord(mode, number));
    if (!scene_.flow->isLevelAvailable || PlayerHand::LevelInPlay() == nullptr) {
        loadError_ = "the game could not start the level";
        return;
    }
    // A new level does not accept cuts at once. The wait ends as soon as it does, or at PAUSE_CAP.
    hand_->Wait(PAUSE_CAP,
                [this] { return scene_.flow->CanSlice() && !PlayerHand::LevelInPlay()->isPausing; });
}

SolverGame::~SolverGame() = default;

int SolverGame::par() const {
    const LevelMap* map = PlayerHand::LevelInPlay();
    return map != nullptr ? map->totalPossibleSlice : 0;
}

WorldRect SolverGame::View() const {
    const Camera* camera = Camera::Main();
    const PixelRect viewport = Camera::ViewportFor(Window::Settings{}.size);
    const Vec2 corner =
        camera->PixelToWorld(Vec2{static_cast<float>(viewport.x), static_cast<float>(viewport.y)}, viewport);
    const Vec2 opposite = camera->PixelToWorld(Vec2{static_cast<float>(viewport.x + viewport.width),
                                                    static_cast<float>(viewport.y + viewport.height)},
                                               viewport);
    // The two corners are sorted per axis, because the pixel and world axes need not run in the
    // same direction.
    return {{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)},
            {std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)}};
}

std::vector<CutSegment> SolverGame::Candidates(float samePlace) const {
    const LevelMap* map = PlayerHand::LevelInPlay();
    if (map == nullptr || map->content.Get() == nullptr || Camera::Main() == nullptr) {
        return {};
    }
    return CutCandidates::For(*map->content.Get(), View(), samePlace);
}

std::string SolverGame::CutKey(const CutSegment& cut, float samePlace) const {
    const LevelMap* map = PlayerHand::LevelInPlay();
    if (map == nullptr || map->content.Get() == nullptr) {
        return {};
    }
    return CutCandidates::CutKey(*map->content.Get(), cut, samePlace);
}

bool SolverGame::Won() const {
    return PlayerHand::LevelWon();
}

bool SolverGame::Settled() const {
    const LevelMap* map = PlayerHand::LevelInPlay();
    if (map == nullptr) {
        return true;
    }
    for (const Rigidbody2D* body : MovingBodies(*map)) {
        // Bodies that are not simulated are passed over. Spin is tested as well as speed, since a
        // piece can turn on the spot.
        if (body->simulated() &&
            (body->velocity().Length() > SETTLED_SPEED || std::abs(body->angularVelocity()) > SETTLED_SPIN)) {
            return false;
        }
    }
    return !BoxBeingCounted();
}

bool SolverGame::BoxBeingCounted() const {
    const LevelMap* map = PlayerHand::LevelInPlay();
    const Node* content = map != nullptr ? map->content.Get() : nullptr;
    if (content == nullptr) {
        return false;
    }
    for (const StarBox* box : content->GetComponentsInChildren<StarBox>()) {
        // A box that is staying but not yet destroyed is still being counted, so the level may yet
        // be won without anything moving.
        if (box->isStay && !box->isDestroyed) {
            return true;
        }
    }
    return false;
}

bool SolverGame::Play(const CutSegment& cut) {
    LevelMap* map = PlayerHand::LevelInPlay();
    if (map == nullptr || Won()) {
        return false;
    }
    const int cutsBefore = map->currentTotalSlice;
    hand_->Press(cut.a);
    hand_->Drag(cut.b, PlayerHand::SWIPE_SECONDS);
    // The cut happens on release, while the bodies go on moving during the drag. Saved any
    // earlier, this state would differ from the one a rewind brings back.
    beforeCut_ = ExactState();
    hand_->Release();
    // An unchanged count means the stroke cut nothing; false tells the caller that no move was
    // made.
    if (map->currentTotalSlice == cutsBefore) {
        return false;
    }
    // Freshly cut pieces start out slow and could pass for settled, so a minimum time goes by
    // first unless the level is won.
    hand_->Wait(MIN_PAUSE, [this] { return Won(); });
    // Adding 0.5 rounds to the nearest frame, so a quotient of 29.9999 gives 30 and not 29.
    const int stillFrames = static_cast<int>(STILL_FOR / PlayerHand::FRAME + 0.5);
    int still = 0;
    hand_->Wait(PAUSE_CAP - MIN_PAUSE, [this, &still, stillFrames] {
        // The count restarts at any movement, so the stillness has to be unbroken; a piece pausing
        // at the top of a bounce does not end the wait.
        still = Settled() ? still + 1 : 0;
        return Won() || still >= stillFrames;
    });
    hand_->Wait(COUNT_CAP, [this] { return Won() || !BoxBeingCounted(); });
    return true;
}

bool SolverGame::Rewind() {
    LevelMap* map = PlayerHand::LevelInPlay();
    if (map == nullptr || !map->CanReverse() || Won()) {
        return false;
    }
    const Node* cut = map->content.Get();
    scene_.flow->Rewind();
    // The rewind takes effect some frames later, when the level's content is replaced by another
    // node. The old pointer serves only for comparison and is never followed.
    const bool rewound = hand_->Wait(REWIND_CAP, [map, cut] { return map->content.Get() != cut; });
    // Compared exactly, with no tolerance, and before the next wait gives the physics time to move
    // the bodies on.
    const bool restored = rewound && ExactState() == beforeCut_;
    hand_->Wait(REWIND_CAP, [this, map] { return scene_.flow->CanSlice() && !map->isPausing; });
    return restored;
}

std::vector<float> SolverGame::ExactState() const {
    std::vector<float> state;
    const LevelMap* map = PlayerHand::LevelInPlay();
    if (map == nullptr) {
        return state;
    }
    for (const Rigidbody2D* body : MovingBodies(*map)) {
        const Vec2 position = body->position();
        const Vec2 velocity = body->velocity();
        // Six raw floats per body, in traversal order, so a change in the order or number of
        // bodies also counts as a difference.
        state.insert(state.end(), {position.x, position.y, body->rotation(), velocity.x, velocity.y,
                                   body->angularVelocity()});
    }
    return state;
}

// Identifies a resting position by place, angle and piece size. Velocities are left out, so it is
// meant for settled states; 0 stands for no level.
uint64_t SolverGame::StateHash() const {
    const LevelMap* map = PlayerHand::LevelInPlay();
    if (map == nullptr) {
        return 0;
    }
    std::vector<uint64_t> bodies;
    for (const Rigidbody2D* body : MovingBodies(*map)) {
        uint64_t hash = Mix(0, OnGrid(body->position().x, SAME_POSITION));
        hash = Mix(hash, OnGrid(body->position().y, SAME_POSITION));
        // The remainder brings angles into -180 to 180 degrees, so a body at 370 hashes like one
        // at 10.
        hash = Mix(hash, OnGrid(std::remainder(body->rotation(), 360.0f), SAME_ROTATION));
        for (const Path2& outline : ShapeOutlines(body->node())) {
            // The absolute value makes the area independent of the outline's winding, and the
            // squared step matches its unit.
            hash = Mix(hash, OnGrid(std::abs(Polygon::SignedArea(outline)), SAME_POSITION * SAME_POSITION));
        }
        bodies.push_back(hash);
    }
    // Pieces are told apart by where they lie and their size, not by the order they were made in.
    std::sort(bodies.begin(), bodies.end());
    uint64_t hash = bodies.size();
    for (const uint64_t body : bodies) {
        hash = Mix(hash, static_cast<int64_t>(body));
    }
    return hash;
}
