#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using testing::HasSubstr;

struct Sample : Component {
    struct Stop {
        void ReadFields(const Fields& fields) { fields.Require("name", Name); }
        std::string Name;
    };

    void ReadFields(const Fields& fields) override {
        fields.Require("count", Count);
        fields.Read("ease", Easing);
        fields.Read("tint", Tint);
        fields.Read("offset", Offset);
        fields.Read("labels", Labels);
        fields.Read("row", Row);
        fields.Read("stops", Stops);
    }

    int Count = 0;
    Ease Easing = Ease::Linear;
    Colour Tint;
    Vector2 Offset{};
    std::vector<Weak<Text>> Labels;
    Template Row;
    std::vector<Stop> Stops;
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

} // namespace

CORVANTA_COMPONENT(Sample)

using TemplateTest = EngineTest;

TEST_F(TemplateTest, FieldsOfEveryKindArrive) {
    const SceneObject root = Make(R"(Item {
        Script {
            type: "Sample"
            property int count: 3
            property string ease: "OutBack"
            property color tint: Theme.coral
            property point offset: Qt.point(4, -5)
            property list<Item> labels: [later]
            property Component row: Label { text: later.text + "!" }
            property var stops: [{ name: "Yarde" }, { name: "Kesk" }]
        }
        Label { id: later; text: "Tarn" } })");
    const Sample& sample = *root.GetComponent<Sample>();
    EXPECT_EQ(sample.Count, 3);
    EXPECT_EQ(sample.Easing, Ease::OutBack);
    EXPECT_EQ(sample.Tint.ToString(), Colour::TryParse("#E4572E")->ToString());
    EXPECT_EQ(sample.Offset, Vector2(4, -5));
    EXPECT_EQ(sample.Labels.at(0)->Value(), "Tarn");
    EXPECT_EQ(sample.Row.Instantiate(root).GetComponent<Text>()->Value(), "Tarn!");
    EXPECT_EQ(sample.Stops.at(1).Name, "Kesk");
}

TEST_F(TemplateTest, SlipsAreRecorded) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(Script { type: "Sampel" })", "Sampel"},
        {R"(Script { type: "Sample" })", "missing"},
        {R"(Script { type: "Sample"; property real count: 1.5 })", "wrong type"},
        {R"(Script { type: "Sample"; fields: ({ count: 1, ease: "Sideways" }) })", "wrong type"},
        {R"(Script { type: "Sample"; fields: ({ count: 1, stops: [{ name: "", nmae: "" }] }) })", "nmae"},
        {R"(Picture { sprite: "NoSuchPicture" })", "NoSuchPicture"},
        {R"(Label { term: "No/Such" })", "No/Such"},
        {R"(width: nothing.width)", "nothing"}};
    for (const auto& [body, complaint] : cases) {
        Make(fmt::format("Item {{ {0} }}", body));
        EXPECT_THAT(TakeMistakes(), testing::ElementsAre(HasSubstr(complaint))) << body;
    }
    EXPECT_THROW(Make("Item {"), std::runtime_error);
    EXPECT_EQ(TakeMistakes().size(), 1u);
}

TEST_F(TemplateTest, EveryPackagedTemplateCompiles) {
    for (const std::string& address : Assets::TemplateAddresses())
        if (address != "Theme")
            EXPECT_NO_THROW(Assets::LoadTemplate(address)) << address;
}

TEST_F(TemplateTest, PosesHaveYUpAndSurviveReparenting) {
    Screen::SetResolution({960, 720}, false);
    const SceneObject root = Make(R"(Item { anchors.fill: parent
        Item { id: card; x: 100; y: 100; width: 200; height: 100 }
        Item { id: tray; x: 800; y: 300; width: 400; height: 400; rotation: -90; scale: 2 } })");
    const SceneObject card = root.Find("card"), tray = root.Find("tray");
    EXPECT_EQ(root.Size(), Vector2(1920, 1440));
    EXPECT_THAT(card.LocalPosition(), IsNear(Vector2(-760, 570)));
    EXPECT_THAT(card.ScreenPosition(), IsNear(Vector2(100, 645)));
    EXPECT_THAT(tray.LocalToWorld({10, 0}), IsNear(tray.WorldPosition() + Vector2(0, 20)));

    card.SetLocalScale({2, 1});
    const Rect before = card.ScreenRect();
    EXPECT_THAT(before.Size(), IsNear(Vector2(200, 50)));
    card.SetParent(tray);
    EXPECT_THAT(card.ScreenRect().Min, IsNear(before.Min));
    EXPECT_THAT(card.ScreenRect().Max, IsNear(before.Max));
    card.SetFlip(60);
    EXPECT_THAT(card.ScreenRect().Size(), IsNear(Vector2(100, 50)));
}

TEST_F(TemplateTest, AnAnchoredObjectCanBeMovedAndKeepsItsDistance) {
    const SceneObject drawer = Make("Item { anchors.right: parent.right; width: 200; height: 100 }");
    drawer.SetLocalPosition(drawer.LocalPosition() - Vector2(50, 0));
    EXPECT_FLOAT_EQ(drawer.ScreenRect().Max.x, 1870);
    Screen::SetResolution({2340, 1080}, false);
    EXPECT_FLOAT_EQ(drawer.ScreenRect().Max.x, 2290);
}

TEST_F(TemplateTest, RowsAreLaidOutOnRequestOrByTheNextFrame) {
    const Template row = Define("TestRow", "Item { implicitWidth: 10; implicitHeight: 100 }");
    for (const char* layout : {"Column {}", "ColumnLayout { spacing: 0 }"}) {
        const SceneObject list = Make(layout), first = row.Instantiate(list), second = row.Instantiate(list);
        list.LayOutNow();
        EXPECT_EQ(first.WorldPosition().y - second.WorldPosition().y, 100) << layout;
        second.SetSiblingIndex(0);
        Step();
        EXPECT_EQ(first.WorldPosition().y - second.WorldPosition().y, -100) << layout;
    }
}

TEST_F(TemplateTest, QmlAnimationsRunOnTheFramesTime) {
    const SceneObject item = Make("Item { NumberAnimation on x { from: 0; to: 600; duration: 10000 } }");
    Step(300);
    EXPECT_NEAR(item.PropertyAs<float>("x"), 300, 3);
    EXPECT_EQ(Screen::DrawCount(), 0);
}

TEST_F(TemplateTest, PicturesAreTintedFilledAndSharpHoweverTheyAreScaled) {
    Screen::SetReferenceSize({480, 270});
    Screen::SetResolution({480, 270}, false);
    const SceneObject root = Make(R"(Rectangle { anchors.fill: parent; color: "black"
        Picture { id: bar; width: 24; height: 24; transformOrigin: Item.TopLeft; sprite: "Icon_Minus"; tint: "red" } })");
    Screen::TakePicture();
    root.Find("bar").SetLocalScale({10, 10});
    Get<Image>(root, "bar").SetFill(0.5f);

    // The bar's upper edge lies at y = 107.5.
    const Screen::Picture picture = Screen::TakePicture();
    EXPECT_EQ(picture.At(80, 106), (Colour{0, 0, 0}));
    EXPECT_EQ(picture.At(80, 108), (Colour{1, 0, 0}));
    EXPECT_EQ(picture.At(125, 120), (Colour{0, 0, 0}));
}

// A picture's scale is worked out from its parents', so a change of theirs, or a transform of the toolkit's
// between them, must sharpen it as its own scale does.
TEST_F(TemplateTest, PicturesAreSharpHoweverTheirParentsScaleThem) {
    Screen::SetReferenceSize({480, 270});
    Screen::SetResolution({480, 270}, false);
    for (const char* inner : {"scale: 2", "transform: Scale { xScale: 2; yScale: 2 }"}) {
        SCOPED_TRACE(inner);
        const SceneObject root = Make(fmt::format(R"(Rectangle {{ anchors.fill: parent; color: "black"
            Item {{ id: outer; transformOrigin: Item.TopLeft
                Item {{ transformOrigin: Item.TopLeft; {0}
                    Picture {{ width: 24; height: 24; sprite: "Icon_Minus"; tint: "red" }} }} }} }})",
                                                  inner));
        Screen::TakePicture();
        root.Find("outer").SetLocalScale({5, 5});

        const Screen::Picture picture = Screen::TakePicture();
        EXPECT_EQ(picture.At(80, 106), (Colour{0, 0, 0}));
        EXPECT_EQ(picture.At(80, 108), (Colour{1, 0, 0}));
        root.Destroy();
        Step();
    }
}

struct LayersTest : TemplateTest {
    void SetUp() override {
        TemplateTest::SetUp();
        Screen::SetReferenceSize({480, 270});
        Screen::SetResolution({480, 270}, false);
    }

    Screen::Picture PictureOf(std::string_view items) {
        const SceneObject root = Make(fmt::format(R"(Rectangle {{ anchors.fill: parent; color: "black"
            {0} }})",
                                                  items));
        const Screen::Picture picture = Screen::TakePicture();
        root.Destroy();
        Step();
        return picture;
    }

    /// Blending layers into one picture before it is filtered, or after, rounds a little apart.
    static int Differing(const Screen::Picture& a, const Screen::Picture& b) {
        int differing = 0;
        for (size_t i = 0; i < a.Pixels.size(); ++i) {
            const Colour x = a.Pixels[i], y = b.Pixels[i];
            differing += glm::distance(glm::vec3(x.R, x.G, x.B), glm::vec3(y.R, y.G, y.B)) > 4 / 255.0f;
        }
        return differing;
    }
};

TEST_F(LayersTest, PicturesUnderAndOverLookAsIfDrawnApart) {
    constexpr std::string_view kSize = "width: 192; height: 104", kPiece = "Token_BaseCarriageA";
    // A tint's alpha fades the sprite alone.
    for (const std::string_view tint : {"#40a0e0", "#8040a0e0"}) {
        const Screen::Picture layered = PictureOf(fmt::format(
            R"(Art {{ {0}; sprite: "{1}_Colour"; tint: "{2}"; under: "{1}_Rim"; over: "{1}_Base" }})", kSize,
            kPiece, tint));
        const Screen::Picture apart = PictureOf(fmt::format(R"(Art {{ {0}; sprite: "{1}_Rim" }}
            Art {{ {0}; sprite: "{1}_Colour"; tint: "{2}" }} Art {{ {0}; sprite: "{1}_Base" }})",
                                                            kSize, kPiece, tint));
        const Screen::Picture alone = PictureOf(
            fmt::format(R"(Art {{ {0}; sprite: "{1}_Colour"; tint: "{2}" }})", kSize, kPiece, tint));
        EXPECT_EQ(Differing(layered, apart), 0) << tint;
        EXPECT_GT(Differing(layered, alone), 100) << tint << ": the layers are drawn";
    }
}

TEST_F(LayersTest, AnOverlaidDrawingLooksAsOneDrawnOverTheMural) {
    const Screen::Picture overlaid = PictureOf(R"(Mural { width: 270; height: 190; opaque: true;
            sprite: "Kettrim_Map"; overlay: "Kettrim_VFX" })");
    const Screen::Picture stacked =
        PictureOf(R"(Mural { width: 270; height: 190; opaque: true; sprite: "Kettrim_Map" }
                     Mural { width: 270; height: 190; sprite: "Kettrim_VFX" })");
    const Screen::Picture bare =
        PictureOf(R"(Mural { width: 270; height: 190; opaque: true; sprite: "Kettrim_Map" })");

    EXPECT_EQ(Differing(overlaid, stacked), 0);
    EXPECT_GT(Differing(overlaid, bare), 100) << "the overlay is drawn";
}

/// How the first of two slots over a map looks: turned, and pale at first.
struct Slot {
    float X = 60, Opacity = 0.4f;
    std::string Sprite = "Track_Plain_Red";
    bool IsVisible = true, IsPrintable = true;
};

/// A map that prints a layer of the two slots.
std::string PrintedSlots(const Slot& slot) {
    return fmt::format(
        R"(Mural {{ width: 270; height: 190; opaque: true; sprite: "Kettrim_Map"; prints: [layer] }}
        Item {{
            id: layer
            Art {{ objectName: "Pale"; x: {0}; y: 50; width: 70; height: 34; rotation: 35; opacity: {1}
                   sprite: "{2}"; visible: {3}; printable: {4} }}
            Art {{ x: 100; y: 60; width: 70; height: 34; sprite: "Track_Plain_Blue"; printable: {4} }}
        }})",
        slot.X, slot.Opacity, slot.Sprite, slot.IsVisible, slot.IsPrintable);
}

TEST_F(LayersTest, PrintedPicturesLookAsIfDrawnOverTheMural) {
    const Screen::Picture printed = PictureOf(PrintedSlots({}));
    const Screen::Picture apart = PictureOf(PrintedSlots({.IsPrintable = false}));
    const Screen::Picture bare =
        PictureOf(R"(Mural { width: 270; height: 190; opaque: true; sprite: "Kettrim_Map" })");

    EXPECT_LT(Differing(printed, apart), 150);
    EXPECT_GT(Differing(printed, bare), 2000) << "the slots are printed";
}

TEST_F(LayersTest, APrintedPictureThatChangesIsMendedInTheTilesAtOnce) {
    const SceneObject root = Make(fmt::format(R"(Rectangle {{ anchors.fill: parent; color: "black"
        {0} }})",
                                              PrintedSlots({})));
    const SceneObject pale = root.Find("layer/Pale");
    const Screen::Picture first = Screen::TakePicture();
    ASSERT_TRUE(pale.PropertyAs<bool>("printed"));

    // Each change in turn, and the scene made so from the start.
    const std::pair<std::pair<const char*, PropertyValue>, Slot> changes[] = {
        {{"opacity", 1.0f}, {.Opacity = 1}},
        {{"sprite", std::string("Track_Plain_Green")}, {.Opacity = 1, .Sprite = "Track_Plain_Green"}},
        {{"x", 20.0f}, {.X = 20, .Opacity = 1, .Sprite = "Track_Plain_Green"}},
        {{"visible", false}, {.X = 20, .Opacity = 1, .Sprite = "Track_Plain_Green", .IsVisible = false}}};
    for (const auto& [change, slot] : changes) {
        pale.SetProperty(change.first, change.second);
        const Screen::Picture changed = Screen::TakePicture();
        EXPECT_TRUE(pale.PropertyAs<bool>("printed") == slot.IsVisible) << change.first;
        EXPECT_LT(Differing(changed, PictureOf(PrintedSlots(slot))), 150) << change.first;
    }
    // Back as it was: where the parts mended overlap, nothing is printed twice.
    for (const auto& [property, value] : std::initializer_list<std::pair<const char*, PropertyValue>>{
             {"visible", true}, {"x", 60.0f}, {"sprite", std::string("Track_Plain_Red")}, {"opacity", 0.4f}})
        pale.SetProperty(property, value);
    EXPECT_EQ(Differing(first, Screen::TakePicture()), 0);

    pale.SetProperty("printable", false);
    Screen::TakePicture();
    EXPECT_FALSE(pale.PropertyAs<bool>("printed")) << "it is drawn by itself";
    root.Destroy();
    Step();
}

/// A player's car over a map, in a token of its own as a train's is: tinted, layered and turned.
struct Car {
    float X = 90, Scale = 1;
    std::string Tint = "#2060d0", Under = "Token_BaseCarriageA_Rim";
    bool IsPrintable = true;
};

std::string PrintedCar(const Car& car) {
    return fmt::format(
        R"(Mural {{ width: 270; height: 190; opaque: true; sprite: "Kettrim_Map"; prints: [layer] }}
        Item {{
            id: layer
            Item {{ objectName: "Token"; x: {0}; y: 60; scale: {1}; rotation: 20
                Art {{ objectName: "Car"; width: 88; height: 48; sprite: "Token_BaseCarriageA_Colour"
                       tint: "{2}"; under: "{3}"; over: "Token_BaseCarriageA_Base"; printable: {4} }} }}
        }})",
        car.X, car.Scale, car.Tint, car.Under, car.IsPrintable);
}

TEST_F(LayersTest, ATintedLayeredPictureIsPrintedAndMendedTheFrameThatItOrItsTokenChanges) {
    const Screen::Picture apart = PictureOf(PrintedCar({.IsPrintable = false}));
    EXPECT_GT(Differing(apart, PictureOf(PrintedCar({.Tint = "#d03020", .IsPrintable = false}))), 1000)
        << "the tint shows";
    const SceneObject root = Make(fmt::format(R"(Rectangle {{ anchors.fill: parent; color: "black"
        {0} }})",
                                              PrintedCar({})));
    const SceneObject token = root.Find("layer/Token"), car = token.Find("Car");
    const Screen::Picture first = Screen::TakePicture();
    ASSERT_TRUE(car.PropertyAs<bool>("printed"));
    EXPECT_LT(Differing(first, apart), 150) << "printed in its tint and layers as it is drawn by itself";

    // The token's moves are the car's own, as are its tint and layers.
    const std::tuple<SceneObject, const char*, PropertyValue, Car> changes[] = {
        {token, "x", 40.0f, {.X = 40}},
        {token, "scale", 1.3f, {.X = 40, .Scale = 1.3f}},
        {car, "tint", *Colour::TryParse("#d03020"), {.X = 40, .Scale = 1.3f, .Tint = "#d03020"}},
        {car, "under", std::string(), {.X = 40, .Scale = 1.3f, .Tint = "#d03020", .Under = ""}}};
    for (const auto& [object, property, value, look] : changes) {
        object.SetProperty(property, value);
        const Screen::Picture changed = Screen::TakePicture();
        EXPECT_TRUE(car.PropertyAs<bool>("printed")) << property;
        EXPECT_LT(Differing(changed, PictureOf(PrintedCar(look))), 150) << property;
    }
    // Back as it was.
    token.SetProperty("x", 90.0f);
    token.SetProperty("scale", 1.0f);
    car.SetProperty("tint", *Colour::TryParse("#2060d0"));
    car.SetProperty("under", std::string("Token_BaseCarriageA_Rim"));
    const Screen::Picture back = Screen::TakePicture();
    EXPECT_TRUE(car.PropertyAs<bool>("printed"));
    EXPECT_LT(Differing(first, back), 150);

    car.SetProperty("printable", false);
    EXPECT_LT(Differing(first, Screen::TakePicture()), 150);
    EXPECT_FALSE(car.PropertyAs<bool>("printed")) << "it is drawn by itself";
    root.Destroy();
    Step();
}

} // namespace Corvanta
