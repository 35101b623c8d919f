/*
 * Checks that node trees described in JSON are built with their components, fields, references and
 * prefabs, and that bad input ends in a LoadError which says where the trouble is. A loader
 * fixture joins a scene, a registry of two component types and a temporary folder of prefabs.
 * Tests pass it parsed JSON, or a file where the parsing itself is at issue. A failed load must
 * also leave no nodes in the scene once pending destroys are flushed.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/scene/component_registry.h"
#include "platform/scene/node_loader.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "tests/platform/scene/lifecycle_probe.h"
#include "tests/support/temp_dir.h"

namespace {

enum class Kind { Plain, Striped, Dotted };
// The order must match the enumerators, since the position of a name gives the value: "Striped" is
// 1 and "Dotted" is 2.
constexpr std::array<std::string_view, 3> KIND_NAMES = {"Plain", "Striped", "Dotted"};

// A component that covers the field kinds the loader has to handle: vector, colour, enum, path and
// reference, along with a required field and a validation rule.
class TestShape : public ComponentBase<TestShape> {
public:
    Vec2 size;
    Color tint;
    Kind kind = Kind::Plain;
    // Three points satisfy Validate, so input that leaves the outline out is still accepted.
    Path2 outline = {{0, 0}, {1, 0}, {0, 1}};
    Ref<LifecycleProbe> probe;
    bool targetReadyAtAwake = false;

    void Reflect(FieldVisitor& visitor) override {
        // Only size must be present in the input; the other fields keep their defaults when left
        // out.
        visitor.Require("size");
        visitor.Field("size", size);
        visitor.Field("tint", tint);
        visitor.Enum("kind", kind, KIND_NAMES);
        visitor.Field("outline", outline);
        visitor.Field("probe", probe);
    }
    std::vector<FieldProblem> Validate() const override {
        if (outline.size() < 3) {
            return {{"outline", "needs at least 3 points"}};
        }
        return {};
    }
    // Records whether the reference already led somewhere when Awake ran, which a check after
    // loading could no longer tell.
    void Awake() override { targetReadyAtAwake = static_cast<bool>(probe); }
};

// The scene, the registry and the prefab folder are declared before the loader because it is
// constructed from them.
struct Loader {
    TempDir prefabs;
    Clock clock;
    Scene scene{clock};
    ComponentRegistry registry;
    NodeLoader loader{scene, registry, prefabs.path()};

    Loader() {
        // The registered name is what input writes under "component", and it need not match the
        // class name, as "Probe" shows.
        registry.Register<TestShape>("TestShape");
        registry.Register<LifecycleProbe>("Probe");
        TempDir::Write(prefabs.File("Box.json"), R"({
            "name": "Box", "tag": "StarBox",
            "components": [{"component": "TestShape", "size": [1, 1], "kind": "Striped"}],
            "children": [{"name": "Lid"}]})");
        // This prefab names itself, so expanding it would go on forever without a limit on
        // nesting.
        TempDir::Write(prefabs.File("Loop.json"), R"({"name": "Loop", "prefab": "Loop"})");
    }

    // "test.json" is only the label used in error messages; no such file is read.
    Node& Load(const std::string& text) { return loader.Load(nlohmann::json::parse(text), "test.json"); }
};

TEST(NodeLoader, BuildsTheTreeWithFieldsAndReferences) {
    Loader l;
    // Box refers to Probe, which comes later in the text, so references can be resolved only after
    // the whole tree exists. Paths start at the loaded root: "Box" written inside Probe finds its
    // sibling, and "." is the root itself.
    Node& root = l.Load(R"({
        "name": "Level",
        "children": [
            {"name": "Box", "tag": "Block", "layer": 3, "position": [1.5, -2], "rotation": 45, "scale": 2,
             "components": [{"component": "TestShape", "size": [2, 0.5], "tint": "#FF000080", "kind": 2,
                             "outline": [[0, 0], [2, 0], [2, 1], [0, 1]], "probe": {"ref": "Probe"}}]},
            {"name": "Probe", "active": false, "components": [{"component": "Probe", "note": "x", "target": {"ref": "Box"},
                                                          "targets": [{"ref": "."}, null], "enabled": false}]}
        ]})");

    EXPECT_TRUE(root.activeInHierarchy());
    Node& box = *root.FindChild("Box");
    EXPECT_EQ(box.tag, "Block");
    EXPECT_EQ(box.layer, 3);
    EXPECT_EQ(box.transform().localPosition(), (Vec2{1.5f, -2.0f}));
    EXPECT_FLOAT_EQ(box.transform().localRotation(), 45.0f);
    // A single number for scale applies to both axes.
    EXPECT_EQ(box.transform().localScale(), (Vec2{2.0f, 2.0f}));

    auto* shape = box.GetComponent<TestShape>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->size, (Vec2{2.0f, 0.5f}));
    // The last two hex digits are the alpha: 80 is 128.
    EXPECT_EQ(shape->tint, Color::FromBytes(255, 0, 0, 128));
    // The input gives the number 2 instead of a name, and both forms are accepted.
    EXPECT_EQ(shape->kind, Kind::Dotted);
    EXPECT_EQ(shape->outline.size(), 4u);
    EXPECT_TRUE(shape->targetReadyAtAwake) << "components wake only once references are resolved";

    Node& probeNode = *root.FindChild("Probe");
    auto* probe = probeNode.GetComponent<LifecycleProbe>();
    EXPECT_FALSE(probeNode.activeSelf());
    // The path names a node, but the field wants a LifecycleProbe, so the reference leads to that
    // component on the node, even though the node is inactive.
    EXPECT_EQ(shape->probe.Get(), probe);
    EXPECT_EQ(probe->target.Get(), &box);
    ASSERT_EQ(probe->targets.size(), 2u);
    EXPECT_EQ(probe->targets[0].Get(), &root);
    // A null entry keeps its place in the list as an empty reference, so the size is still 2.
    EXPECT_FALSE(probe->targets[1]);
    EXPECT_FALSE(probe->enabled());
}

TEST(NodeLoader, PrefabInstancesOverrideAndExtendThePrefab) {
    Loader l;
    // The first instance names a component the prefab already has, which changes its size, and one
    // it lacks, which is added. Its child joins the prefab's own.
    Node& root = l.Load(R"({"name": "Level", "children": [
        {"prefab": "Box", "name": "Box 1", "position": [3, 4],
         "components": [{"component": "TestShape", "size": [5, 5]}, {"component": "Probe"}],
         "children": [{"name": "Ribbon"}]},
        {"prefab": "Box"}]})");

    Node& first = *root.FindChild("Box 1");
    EXPECT_EQ(first.tag, "StarBox");
    EXPECT_EQ(first.transform().localPosition(), (Vec2{3.0f, 4.0f}));
    EXPECT_EQ(first.GetComponent<TestShape>()->size, (Vec2{5.0f, 5.0f}));
    EXPECT_EQ(first.GetComponent<TestShape>()->kind, Kind::Striped)
        << "fields not overridden keep the prefab's";
    EXPECT_NE(first.GetComponent<LifecycleProbe>(), nullptr);
    // The override was merged into the prefab's component; a second TestShape here would mean that
    // it had been added instead.
    EXPECT_EQ(first.GetComponents<TestShape>().size(), 1u);
    EXPECT_NE(first.FindChild("Lid"), nullptr);
    EXPECT_NE(first.FindChild("Ribbon"), nullptr);
    EXPECT_NE(root.FindChild("Box"), nullptr) << "an instance without a name keeps the prefab's";
}

// One row of bad input with the text its error message has to contain.
struct BadFile {
    const char* name;
    const char* text;
    const char* message;

    friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }
};

class NodeLoaderErrors : public testing::TestWithParam<BadFile> {};

TEST_P(NodeLoaderErrors, NameFileNodeAndField) {
    Loader l;
    const size_t before = l.scene.rootCount();
    try {
        l.loader.Load(nlohmann::json::parse(GetParam().text), "test.json");
        // Reached only if the load succeeded. An exception of another type would pass the catch
        // below and fail the test as well.
        FAIL() << "loaded a bad file";
    } catch (const LoadError& error) {
        // The message need only contain the expected text, so a row may give just the part that
        // matters.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
    // Destroying is deferred, so nodes from the abandoned load may still count as roots until this
    // flush.
    l.scene.FlushDestroys();
    EXPECT_EQ(l.scene.rootCount(), before) << "nothing is left behind";
}

// A full message runs from file to node path to component and field, and then states the problem,
// as in "test.json: L/B: colour: unknown node key". A prefab name that leads out of the folder is
// reported just like an unknown one, although Box itself exists. For the reference of the wrong
// kind, "." does find node L, but L carries no LifecycleProbe.
INSTANTIATE_TEST_SUITE_P(
    NodeLoader, NodeLoaderErrors,
    testing::Values(
        BadFile{"UnknownComponent",
                R"({"name": "L", "children": [{"name": "B", "components": [{"component": "Nope"}]}]})",
                "test.json: L/B: Nope: unknown component"},
        BadFile{"WrongType", R"({"name": "L", "components": [{"component": "TestShape", "size": "big"}]})",
                "test.json: L: TestShape.size: expected [x, y], got \"big\""},
        BadFile{"MissingRequired", R"({"name": "L", "components": [{"component": "TestShape"}]})",
                "test.json: L: TestShape.size: missing required field"},
        BadFile{"UnknownField",
                R"({"name": "L", "components": [{"component": "TestShape", "size": [1, 1], "sise": 1}]})",
                "test.json: L: TestShape.sise: unknown field"},
        BadFile{
            "UnknownEnumName",
            R"({"name": "L", "components": [{"component": "TestShape", "size": [1, 1], "kind": "Wavy"}]})",
            "TestShape.kind: unknown value \"Wavy\" (known: Plain, Striped, Dotted)"},
        BadFile{
            "InvalidValue",
            R"({"name": "L", "components": [{"component": "TestShape", "size": [1, 1], "outline": [[0, 0]]}]})",
            "test.json: L: TestShape.outline: needs at least 3 points"},
        BadFile{
            "DanglingReference",
            R"({"name": "L", "components": [{"component": "TestShape", "size": [1, 1], "probe": {"ref": "Gone"}}]})",
            "test.json: L: TestShape.probe: no node at \"Gone\""},
        BadFile{
            "ReferenceOfTheWrongKind",
            R"({"name": "L", "components": [{"component": "TestShape", "size": [1, 1], "probe": {"ref": "."}}]})",
            "has nothing of the referenced kind"},
        BadFile{"UnknownNodeKey", R"({"name": "L", "children": [{"name": "B", "colour": 1}]})",
                "test.json: L/B: colour: unknown node key"},
        BadFile{"UnknownPrefab", R"({"name": "L", "children": [{"prefab": "Ghost"}]})",
                "no prefab named \"Ghost\""},
        BadFile{"PrefabOutsideTheFolder", R"({"name": "L", "children": [{"prefab": "../Box"}]})",
                "no prefab named \"../Box\""},
        BadFile{"PrefabIncludingItself", R"({"name": "L", "children": [{"prefab": "Loop"}]})",
                "nested too deeply"},
        BadFile{"TopIsNotANode", R"([1, 2])", "test.json: expected a node object"}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(NodeLoader, FilesThatAreNotJsonAreReported) {
    Loader l;
    // The text stops where a value is due. It goes through a file because the Load helper parses
    // the text itself, before the loader sees it.
    TempDir::Write(l.prefabs.File("broken.json"), "{\"name\": ");
    try {
        l.loader.LoadFile(l.prefabs.File("broken.json"));
        FAIL();
    } catch (const LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("broken.json: not valid JSON"), std::string::npos);
    }
    EXPECT_THROW(l.loader.LoadFile(l.prefabs.File("missing.json")), LoadError);

    // Each row pairs file contents with a part of the expected message. 1e999 is beyond the range
    // of a double and is refused by the parser, while 1e20 parses but is too large for a 64-bit
    // integer, so the layer check turns it down.
    const std::vector<std::pair<std::string, std::string>> hostile = {
        {std::string(100000, '[') + std::string(100000, ']'), "nested more than 256 deep"},
        {R"({"name": "L", "position": [1e999, 0]})", "not valid JSON"},
        {R"({"name": "L", "layer": 1e20})", "L: layer: expected a whole number"},
        {R"({"name": "L", "rotation": true})", "L: rotation: expected a number"},
    };
    for (const auto& [bytes, message] : hostile) {
        TempDir::Write(l.prefabs.File("hostile.json"), bytes);
        try {
            l.loader.LoadFile(l.prefabs.File("hostile.json"));
            // This failure does not end the test, so the remaining rows still run. Only 40
            // characters are printed because the first row is 200000 long.
            ADD_FAILURE() << "loaded: " << bytes.substr(0, 40);
        } catch (const LoadError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
