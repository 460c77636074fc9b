/*
 * Finds packaged templates and pictures by address, and keeps what was loaded in the `AssetStore`
 * so that later calls share it. Each kind of folder is indexed once per process, at first use, so
 * files added afterwards are not found. `ReleaseUnused` drops loaded entries that nobody else
 * refers to. Making the store also prepares QML: it registers the types that templates can name,
 * serves pictures to texts and sends the engine's warnings to the log.
 */
#include "engine/scene/Assets.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/io/Files.h"
#include "engine/qt/Art.h"
#include "engine/qt/AssetStore.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/Lettering.h"
#include "engine/qt/Mural.h"
#include "engine/qt/Script.h"
#include "engine/qt/SpriteSource.h"
#include "engine/qt/TemplateSource.h"

#include <QQmlContext>
#include <QQuickImageProvider>

namespace Corvanta {
namespace {

constexpr const char* kModule = "Corvanta";

using FileIndex = std::map<std::string, QString, std::less<>>;

FileIndex IndexFiles(std::string_view kind, const std::vector<std::string>& endings) {
    FileIndex index;
    // Gives absolute paths, and throws if the folder does not exist.
    const Files::Path folder = std::filesystem::canonical(Files::AssetsFolder() / kind);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Files::Path& path = entry.path();
        // The ending is tested first, because `emplace` already adds the entry. For "ui/star.svg"
        // and "star.png" the address "star" keeps the file met first, and the order of iteration
        // is unspecified.
        if (Contains(endings, path.extension().string()) &&
            !index.emplace(path.stem(), ToQt(path.string())).second)
            Log::Mistake(fmt::format("Two assets have the address \"{0}\"", path.stem().string()));
    }
    return index;
}

const FileIndex& TemplateFiles() {
    static const FileIndex index = IndexFiles("templates", {".qml"});
    return index;
}

const FileIndex& SpriteFiles() {
    static const FileIndex index = IndexFiles("art", {".svg", ".png"});
    return index;
}

// The reference stays valid, since the indexes are static and do not change once built.
const QString& PathOf(const FileIndex& index, std::string_view address) {
    const auto found = index.find(address);
    if (found == index.end())
        throw AssetNotFoundException(address);
    return found->second;
}

void RegisterQmlTypes() {
    qmlRegisterType<Script>(kModule, 1, 0, "Script");
    qmlRegisterType<Art>(kModule, 1, 0, "Art");
    qmlRegisterType<Mural>(kModule, 1, 0, "Mural");
    qmlRegisterType<Lettering>(kModule, 1, 0, "Lettering");
    qmlRegisterType<Inscription>(kModule, 1, 0, "Inscription");
    // QML type names must begin with a capital, so "Button" can be used as a type inside other
    // templates, while "button" can only be loaded by its address. The cast is needed because
    // `isupper` is undefined for negative values.
    for (const auto& [address, path] : TemplateFiles())
        if (address == "Theme")
            qmlRegisterSingletonType(QUrl::fromLocalFile(path), kModule, 1, 0, address.c_str());
        else if (std::isupper(static_cast<unsigned char>(address.front())))
            qmlRegisterType(QUrl::fromLocalFile(path), kModule, 1, 0, address.c_str());
}

/// Serves "image://sprite/address", for the icons inside texts.
class InlineSpriteProvider : public QQuickImageProvider {
public:
    InlineSpriteProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
        // An unknown address gives an empty image here; `LoadSprite` would throw through Qt's own
        // code.
        if (!Assets::HasSprite(id.toStdString()))
            return {};
        // The temporary sprite ends with this line, but the store's entry keeps the source alive.
        SpriteSource& source = *SpriteSource::Of(Assets::LoadSprite(id.toStdString()));
        *size = source.Size().toSize();
        // A text that states no full size, such as 24 by 0, gets the picture at its own size.
        return source.Render(requested.isEmpty() ? *size : requested);
    }
};

} // namespace

AssetNotFoundException::AssetNotFoundException(std::string_view address)
    : std::runtime_error(fmt::format("There is no asset with the address \"{0}\"", address)) {}

AssetStore::AssetStore() {
    static std::once_flag registered;
    // Type registrations belong to the process and not to an engine, so a second store must not
    // repeat them.
    std::call_once(registered, RegisterQmlTypes);

    Viewport.insert("showsFocus", true);
    Qml.rootContext()->setContextProperty("Viewport", &Viewport);
    // The engine takes ownership of the provider.
    Qml.addImageProvider("sprite", new InlineSpriteProvider);
    Qml.setOutputWarningsToStandardError(false);
    QObject::connect(&Qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            Log::Mistake(warning.toString().toStdString());
    });
}

bool Assets::HasTemplate(std::string_view address) {
    return TemplateFiles().contains(address) || AssetStore::Current().DefinedTemplates.contains(address);
}

Template Assets::LoadTemplate(std::string_view address) {
    AssetStore& store = AssetStore::Current();
    // Defined templates come first, so they win even over a packaged one that is already loaded.
    for (const auto* templates : {&store.DefinedTemplates, &store.LoadedTemplates})
        if (const auto found = templates->find(address); found != templates->end())
            return found->second;

    const QUrl url = QUrl::fromLocalFile(PathOf(TemplateFiles(), address));
    const std::string name(address);
    // The right side is evaluated first: QML with errors throws before an empty entry can appear
    // in the map.
    return store.LoadedTemplates[name] =
               TemplateSource::Owning(name, std::make_unique<QQmlComponent>(&store.Qml, url));
}

void Assets::DefineTemplate(std::string_view address, std::string_view text) {
    AssetStore& store = AssetStore::Current();
    const std::string name(address);
    auto component = std::make_unique<QQmlComponent>(&store.Qml);
    // No file is read from this path. It names the text in error messages and is the base for
    // relative addresses in it.
    component->setData(ToQt(text).toUtf8(), QUrl::fromLocalFile(ToQt("/defined/" + name + ".qml")));
    store.DefinedTemplates[name] = TemplateSource::Owning(name, std::move(component));
}

// Sorted, as the map is. Templates that exist only through `DefineTemplate` are not listed, though
// `HasTemplate` finds them.
std::vector<std::string> Assets::TemplateAddresses() {
    return Transform(TemplateFiles(), [](const auto& entry) { return entry.first; });
}

bool Assets::HasSprite(std::string_view address) {
    return SpriteFiles().contains(address);
}

Sprite Assets::LoadSprite(std::string_view address) {
    // Looked up before the store is touched, so an unknown address throws without leaving an empty
    // entry.
    const QString& path = PathOf(SpriteFiles(), address);
    Sprite& sprite = AssetStore::Current().LoadedSprites[std::string(address)];
    if (!sprite)
        sprite = SpriteSource::FromFile(std::string(address), path);
    return sprite;
}

void Assets::ReleaseUnused() {
    AssetStore& store = AssetStore::Current();
    // A count of one is the store's own reference. Defined templates are kept, because they have
    // no file to be loaded from again.
    std::erase_if(store.LoadedSprites,
                  [](const auto& entry) { return !SpriteSource::IsShared(entry.second); });
    std::erase_if(store.LoadedTemplates,
                  [](const auto& entry) { return !TemplateSource::IsShared(entry.second); });
    store.Qml.collectGarbage();
}

} // namespace Corvanta
