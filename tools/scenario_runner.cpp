/*
 * Plays a scenario script against one Game and turns the outcome into an exit code. Run parses the
 * whole script first, then builds the game, the hand that steps its frames and a scene, and passes
 * the commands one by one to Execute. Execute sends each to the hand, to the in-game flow or to a
 * helper such as Click or Query. Those helpers depend on game_ and hand_, which Run sets, so they
 * work only while Run is under way. Failures travel up as ScriptError, which Run prints before it
 * returns 1.
 */
#include "tools/scenario_runner.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "flow/controller.h"
#include "flow/game_controller.h"
#include "hud/result_panel.h"
#include "level/hints/hint.h"
#include "level/level_generator.h"
#include "localisation/language.h"
#include "localisation/language_manager.h"
#include "platform/engine/game.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/text_label.h"
#include "platform/render/window.h"
#include "platform/scene/stepwise_scene_load.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "profile/pref_info.h"
#include "shell/game_renderer.h"
#include "shell/game_scene.h"
#include "shell/level_start.h"
#include "shell/loading_scene.h"
#include "tools/player_hand.h"
#include "tools/shown_screens.h"

namespace {

// Long enough for the start-up to decide between the menu and the first level.
constexpr double START_UP_SECONDS = 0.6;

// Values become text because expectations are compared as strings. A value that is neither int32_t
// nor float must hold a string, as std::get throws otherwise.
std::string ValueText(const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* real = std::get_if<float>(&value)) {
        // to_chars without a precision gives the shortest text that reads back as the same float,
        // so 0.1f becomes "0.1" where std::to_string gives "0.100000". It writes no terminator,
        // hence the string is built up to `end`.
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), *real);
        return error == std::errc() ? std::string(buffer, end) : std::to_string(*real);
    }
    return std::get<std::string>(value);
}

}  // namespace

ScenarioRunner::ScenarioRunner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

// Defined here because the header only forward-declares PlayerHand, RenderDevice and GameRenderer,
// and unique_ptr needs the complete types to delete them.
ScenarioRunner::~ScenarioRunner() = default;

int ScenarioRunner::Run(const Options& options) {
    std::error_code error;
    // The error_code overload returns false for a path it cannot examine instead of throwing, so a
    // file that does not exist goes on to the open check below and gets the general message.
    if (std::filesystem::is_directory(options.scriptFile, error)) {
        err_ << "kerfel: cannot read the script " << options.scriptFile << ": it is a folder\n";
        return 1;
    }
    std::ifstream in(options.scriptFile, std::ios::binary);
    std::stringstream text;
    // Inserting a stream buffer that yields no characters sets the failbit, so an empty file ends
    // here too, while a file holding just a comment passes.
    if (!in || !(text << in.rdbuf())) {
        err_ << "kerfel: cannot read the script " << options.scriptFile << "\n";
        return 1;
    }
    try {
        // Parsing comes before the game is built, so a syntax error on the last line is reported
        // before any command has run.
        const std::vector<ScriptCommand> commands = ParseScript(text.str());
        Game game(
            Game::Settings{.profilePath = options.profilePath, .seed = options.seed, .captureLog = false});
        LanguageManager language;
        game_ = &game;
        hand_ = std::make_unique<PlayerHand>(game);
        if (options.loadingScreen) {
            // The step list is empty, which leaves building the game scene as the load's one piece
            // of work. No time is stepped in this branch, so a script has to wait out the loading
            // itself before it uses the level.
            LoadingScene::Build(game, [&game] {
                return std::make_unique<StepwiseSceneLoad>(std::vector<StepwiseSceneLoad::Step>{},
                                                           [&game] { GameScene::Build(game); });
            });
        } else {
            GameScene::Build(game);
            hand_->Wait(START_UP_SECONDS);
        }
        if (options.level) {
            try {
                const LevelData level = LevelStart::Parse(*options.level);
                Start(std::string(ToString(level.mode)), level.level, 0);
            } catch (const std::invalid_argument& problem) {
                // The outer handler catches ScriptError and nothing else, so a malformed level
                // option is rethrown as one to end in a message and exit code 1.
                throw ScriptError(problem.what());
            }
        }
        for (const ScriptCommand& command : commands) {
            Execute(command);
        }
        if (!options.screenshot.empty()) {
            Screenshot(options.screenshot, 0);
        }
        // Reached only when all the commands and the final screenshot succeeded; a ScriptError
        // jumps past this flush to the handler.
        game.store().Flush();
        // The renderer is a member and has drawn `game`, a local that dies at the end of this
        // block, so it is released first.
        renderer_.reset();
    } catch (const ScriptError& error) {
        err_ << "kerfel: " << options.scriptFile << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

// Starts a level for both the `start` command and the level option. The mode and number are
// checked before the controller is touched, so a refused request leaves the current level as it
// was.
void ScenarioRunner::Start(const std::string& mode, int level, int line) {
    const auto where = [line] { return line > 0 ? "line " + std::to_string(line) + ": " : std::string(); };
    if (const std::optional<std::string> problem = LevelStart::Problem(mode, level)) {
        throw ScriptError(where() + *problem);
    }
    // The unchecked dereference relies on Problem having turned down any mode name that
    // ParseGameMode does not know.
    const GameMode parsed = *ParseGameMode(mode);
    if (Controller::Instance == nullptr) {
        throw ScriptError(where() + "the game has no application controller");
    }
    Controller::Instance->ActiveGame(Controller::LevelRecord(parsed, level));
    // Gives the level time to come up, so that the next command does not act on the state from
    // before the change.
    hand_->Wait(START_UP_SECONDS);
}

void ScenarioRunner::Solve(int line) {
    const LevelMap* map = PlayerHand::LevelInPlay();
    // The solution is the level's own hint, so a level without one cannot be solved this way even
    // though it is in play.
    if (map == nullptr || !map->hint) {
        throw ScriptError("line " + std::to_string(line) + ": no level with a hint in play");
    }
    hand_->FollowHint(SOLVE_INTERVAL);
}

// As the result panel's "Next Level" button: the panel closes and leaves the back-key stack.
void ScenarioRunner::NextLevel(int line) {
    ResultPanel* result = ResultPanel::Instance;
    // The panel object can exist while hidden. Checking the whole hierarchy refuses `next` unless
    // the result is really on show.
    if (result == nullptr || !result->node().activeInHierarchy()) {
        throw ScriptError("line " + std::to_string(line) + ": no level result is shown to go on from");
    }
    result->NextLevel();
    hand_->Frames(1);
}

void ScenarioRunner::Execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // Looked up anew for each command, since a run begun on the loading screen may get its game
    // scene only after the script has started.
    GameController* flow = GameController::Instance;
    // Guards the three commands that call the flow directly; it must run before `flow` is
    // dereferenced.
    const auto needFlow = [&command, flow] {
        if (flow == nullptr) {
            throw ScriptError("line " + std::to_string(command.line) + ": the game has no in-game flow");
        }
    };
    switch (command.kind) {
        case Kind::Wait:
            hand_->Wait(command.seconds);
            break;
        case Kind::Frames:
            hand_->Frames(command.count);
            break;
        case Kind::Swipe:
            hand_->Swipe(command.from, command.to, command.seconds);
            break;
        case Kind::Tap:
            hand_->Press(command.from);
            hand_->Release();
            break;
        case Kind::Press:
            hand_->Press(command.from);
            break;
        case Kind::Drag:
            hand_->Drag(command.to, command.seconds);
            break;
        case Kind::Release:
            hand_->Release();
            break;
        case Kind::KeyBack:
            game_->backKey().Press();
            hand_->Frames(1);
            break;
        case Kind::Start:
            Start(command.mode, command.count, command.line);
            break;
        case Kind::Next:
            NextLevel(command.line);
            break;
        case Kind::Retry:
            needFlow();
            // No frame is stepped here after retry, rewind or skip, unlike `next` and `click`, so
            // a script should wait before it checks their effect.
            flow->Retry();
            break;
        case Kind::Rewind:
            needFlow();
            flow->Rewind();
            break;
        case Kind::Skip:
            needFlow();
            flow->SkipLevel();
            break;
        case Kind::Solve:
            Solve(command.line);
            break;
        case Kind::Expect: {
            const std::string actual = Query(command);
            // The comparison is between exact texts: `expect stars 3` matches "3", while "3.0" or
            // "03" would fail. Truth values are spelled "true" and "false".
            if (actual != command.expected) {
                throw ScriptError("line " + std::to_string(command.line) + ": expected " + command.query +
                                  (command.key.empty() ? "" : " " + command.key) + " to be " +
                                  command.expected + ", but it is " + actual);
            }
            break;
        }
        case Kind::Print:
            out_ << Query(command) << "\n";
            break;
        case Kind::Screenshot:
            Screenshot(command.argument, command.line);
            break;
        case Kind::Language:
            ChangeLanguage(command.argument, command.line);
            break;
        case Kind::Click:
            Click(command);
            break;
        case Kind::ExpectVisible:
        case Kind::ExpectText:
            ExpectElement(command);
            break;
    }
}

void ScenarioRunner::Screenshot(const std::string& file, int line) {
    const auto where = [line] { return line > 0 ? "line " + std::to_string(line) + ": " : std::string(); };
    // The device and renderer are made once and kept for later screenshots. The renderer is given
    // the device by reference, and the header declares device_ first so that it is destroyed last.
    if (!renderer_) {
        device_ = SdlRenderDevice::Offscreen(Window::Settings{}.size);
        if (!device_) {
            throw ScriptError(where() + "no offscreen frame could be made for the screenshot");
        }
        renderer_ = std::make_unique<GameRenderer>(*device_);
    }
    // Draws the game as it stands. The hand steps no frame, so taking a picture between two
    // commands does not shift the script's timing.
    renderer_->Render(*game_);
    if (const std::optional<std::string> error = renderer_->Screenshot(file)) {
        throw ScriptError(where() + "cannot write the screenshot: " + *error);
    }
}

void ScenarioRunner::Click(const ScriptCommand& command) {
    Button* button = nullptr;
    // A name with a slash is tried as a path first. If the path leads nowhere, or to an element
    // without a Button, the search below still tries the whole text as a button name.
    if (command.argument.find('/') != std::string::npos) {
        if (Node* element = FindElement(command.argument)) {
            button = element->GetComponent<Button>();
        }
    }
    // Roots are searched in scene order and the first match wins, even if it is hidden and a later
    // button of the same name is shown.
    for (size_t i = 0; button == nullptr && i < game_->scene().rootCount(); ++i) {
        button = Button::Find(*game_->scene().GetRoot(i), command.argument);
    }
    const std::string where = "line " + std::to_string(command.line) + ": ";
    if (button == nullptr) {
        throw ScriptError(where + "no button \"" + command.argument + "\"");
    }
    // Calling Click directly bypasses the pointer, so the conditions a player's tap would need are
    // checked here.
    if (!button->node().activeInHierarchy() || !button->IsInteractable()) {
        throw ScriptError(where + "the button \"" + command.argument + "\" is not shown or not interactable");
    }
    button->Click();
    // One frame lets the game respond before the next command looks at it.
    hand_->Frames(1);
}

void ScenarioRunner::ExpectElement(const ScriptCommand& command) const {
    const std::string where = "line " + std::to_string(command.line) + ": ";
    const Node* element = FindElement(command.argument);
    if (element == nullptr) {
        throw ScriptError(where + "no element \"" + command.argument + "\"");
    }
    // Visibility is tested for this kind alone; `expect text` also accepts the text of a hidden
    // element.
    if (command.kind == ScriptCommand::Kind::ExpectVisible) {
        if (!element->activeInHierarchy()) {
            throw ScriptError(where + "expected \"" + command.argument +
                              "\" to be visible, but it is hidden");
        }
        return;
    }
    const auto* text = element->GetComponent<Text>();
    const auto* label = element->GetComponent<TextLabel>();
    // Text takes precedence when an element has both components. An empty text is a valid answer
    // and can be matched by `""`, which is why the check below tests the pointers and not the
    // string.
    const std::string shown = text != nullptr ? text->text : label != nullptr ? label->text : std::string();
    if (text == nullptr && label == nullptr) {
        throw ScriptError(where + "\"" + command.argument + "\" shows no text");
    }
    if (shown != command.expected) {
        throw ScriptError(where + "expected \"" + command.argument + "\" to show \"" + command.expected +
                          "\", but it shows \"" + shown + "\"");
    }
}

// A path ("Panels/Settings/Title") or the first node of that name, shown or not.
Node* ScenarioRunner::FindElement(const std::string& name) const {
    if (name.find('/') != std::string::npos) {
        return game_->scene().Find(name);
    }
    std::vector<Node*> pending;
    // Roots go on the stack last to first, so the first root is popped first. Counting down with
    // `i-- > 0` also ends properly at zero for an unsigned index.
    for (size_t i = game_->scene().rootCount(); i-- > 0;) {
        pending.push_back(game_->scene().GetRoot(i));
    }
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node->name == name) {
            return node;
        }
        // The same reversal makes this a depth-first walk in scene order: with roots A and B, A's
        // children are all visited before B, so "first" means first in the hierarchy from the top.
        for (size_t i = node->childCount(); i-- > 0;) {
            pending.push_back(node->GetChild(i));
        }
    }
    return nullptr;
}

void ScenarioRunner::ChangeLanguage(const std::string& code, int line) {
    for (int32_t value = 0; value < TOTAL_LANGUAGE; ++value) {
        // The index in LANGUAGE_NAMES is the value ChangeLanguage takes. Codes match exactly, case
        // included, and with no manager present the loop ends in the error below.
        if (LANGUAGE_NAMES[static_cast<size_t>(value)] == code && LanguageManager::Instance != nullptr) {
            LanguageManager::Instance->ChangeLanguage(value);
            return;
        }
    }
    throw ScriptError("line " + std::to_string(line) + ": no language \"" + code + "\" (EN, CN, KO, DE, JP)");
}

// Answers a query as text, with a fixed answer when there is no level or flow, so that a script
// can also test those states.
std::string ScenarioRunner::Query(const ScriptCommand& command) const {
    const GameController* flow = GameController::Instance;
    const LevelMap* map = PlayerHand::LevelInPlay();
    if (command.query == "store") {
        // A key that is not stored gives "(absent)", a single word that `expect store KEY
        // (absent)` can match.
        const std::optional<PreferenceStore::Value> value = game_->store().Find(command.key);
        return value ? ValueText(*value) : "(absent)";
    }
    if (command.query == "screen") {
        return ShownScreens(game_->scene());
    }
    if (command.query == "coins") {
        return std::to_string(PrefInfo::GetCoin());
    }
    if (command.query == "level") {
        return std::to_string(flow != nullptr ? flow->selectedLevelData->level : 0);
    }
    if (command.query == "mode") {
        return std::string(ToString(flow != nullptr ? flow->selectedLevelData->mode : GameMode::MoveTheBox));
    }
    if (command.query == "won") {
        return PlayerHand::LevelWon() ? "true" : "false";
    }
    if (command.query == "stars") {
        // Stars count only once isChecked is set on the level; until then the answer is 0,
        // whatever has been earned so far.
        return std::to_string(map != nullptr && map->isChecked ? map->totalEarnedStar : 0);
    }
    // This is the answer for "cuts". The parser admits only the names in QUERIES, and the others
    // are all handled above.
    return std::to_string(map != nullptr ? map->currentTotalSlice : 0);
}
