#include "tools/level_verifier.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/game_mode.h"
#include "base/i_on_level_finished.h"
#include "level/level_generator.h"
#include "level/level_map.h"
#include "level/hints/hint.h"
#include "level/objects/collector.h"
#include "level/objects/slice_listener.h"
#include "level/objects/swipe_slicer.h"
#include "platform/engine/game.h"
#include "platform/physics/box_collider2d.h"
#include "tools/level_check_tool.h"

namespace fs = std::filesystem;

namespace {

// Hears the win as the in-game flow does, marking it scored so the rule reports it once.
class WinRecorder : public ComponentBase<WinRecorder>, public IOnLevelFinished {
public:
    bool won = false;
    void OnFinished(LevelMap& levelMap, int, bool) override {
        won = true;
        levelMap.isChecked = true;
    }
};

// The in-game flow as the swipe sees it while the auto-player cuts: cutting always allowed, each cut counted
// by the level in play, which refreshes its goal line as after a player's swipe.
class AutoPlayFlow : public ComponentBase<AutoPlayFlow>, public SliceListener {
public:
    Ref<LevelGenerator> generator;
    int cuts = 0;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
    bool CanSlice() const override { return true; }
    void DoSlice() override {
        ++cuts;
        if (LevelMap* map = SelectedLevelMap()) {
            map->DoSlice();
            map->SetRequirement();
        }
    }
    void MaxWarning() override {}
    LevelMap* SelectedLevelMap() const override {
        return generator ? generator->selectedLevelMap.Get() : nullptr;
    }
    bool IsUsingHint2() const override { return false; }
    void SetUsingHint2(bool) override {}
};

// The game scene's collector: trigger areas just outside the portrait screen on the left, the right and
// below, the fourth one below as well, raised by the level's set-up.
void AddCollector(Scene& scene) {
    Node& node = scene.CreateNode("Collector");
    node.tag = "Collector";
    node.transform().SetLocalPosition({0.0f, -6.0f});
    struct Area {
        Vec2 offset;
        Vec2 size;
    };
    for (const Area& area : {Area{{-4.0f, 6.0f}, {1.0f, 16.0f}}, Area{{4.0f, 6.0f}, {1.0f, 16.0f}},
                             Area{{0.0f, -1.0f}, {9.0f, 1.0f}}, Area{{0.0f, 0.0f}, {9.0f, 1.0f}}}) {
        auto& box = node.AddComponent<BoxCollider2D>();
        box.SetOffset(area.offset);
        box.SetSize(area.size);
        box.SetIsTrigger(true);
    }
    node.AddComponent<Collector>();
}

std::optional<int> LevelNumber(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (stem.empty() || stem.size() > 6 ||
        !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(stem);
}

std::string LastError(const Log& log) {
    const auto& lines = log.Lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->level == Log::Level::Error) {
            return line->text;
        }
    }
    return "the level generator could not set the level up";
}

}  // namespace

LevelVerdict LevelVerifier::Verify(const fs::path& file) {
    LevelVerdict verdict;
    const fs::path levelFolder = file.parent_path().parent_path();
    const std::optional<GameMode> mode = ParseGameMode(file.parent_path().filename().string());
    const std::optional<int> number = LevelNumber(file);
    if (!mode || !number || *number < 1) {
        verdict.loadError = "not named <Mode>/<n>.json after a game mode and a level number";
        return verdict;
    }
    // The generator logs a bad file in one line; the check names every problem.
    if (const auto problems = LevelCheckTool::Problems(file, levelFolder.parent_path() / "prefabs");
        !problems.empty()) {
        verdict.loadError = problems.front();
        for (size_t i = 1; i < problems.size(); ++i) {
            verdict.loadError += "; " + problems[i];
        }
        return verdict;
    }

    Game game(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
    Node& root = game.scene().CreateNode("Game");
    auto& generator = root.AddComponent<LevelGenerator>();
    generator.levelFolder = levelFolder;
    auto& winner = root.AddComponent<WinRecorder>();
    auto& flow = root.AddComponent<AutoPlayFlow>();
    flow.generator = &generator;
    auto& swipe = root.AddComponent<SwipeSlicer>();
    AddCollector(game.scene());

    if (!generator.SetUp(&winner, std::make_shared<LevelData>(*number, *mode))) {
        verdict.loadError = LastError(game.log());
        return verdict;
    }
    LevelMap& map = *generator.selectedLevelMap;
    verdict.par = map.totalPossibleSlice;

    const std::vector<std::pair<Vec2, Vec2>> cuts =
        map.hint ? map.hint->Solution() : std::vector<std::pair<Vec2, Vec2>>{};

    int frame = 0;
    const auto runUntil = [&](double seconds) {
        for (; frame * FRAME < seconds - FRAME / 2 && !winner.won; ++frame) {
            game.Step(FRAME);
        }
    };
    double clock = 0.0;
    for (const auto& [a, b] : cuts) {
        clock += CUT_INTERVAL;
        runUntil(clock);
        if (winner.won) {
            break;
        }
        swipe.Slice(a, b);
    }
    runUntil(clock + WIN_WINDOW);
    verdict.cutsUsed = flow.cuts;
    verdict.won = winner.won;
    verdict.secondsToWin = winner.won ? frame * FRAME : 0.0;
    return verdict;
}
