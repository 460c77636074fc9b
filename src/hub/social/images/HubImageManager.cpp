/*
 * Finds a picture by its id in memory, then in a file, then on the server, and saves what it
 * downloads. The first request for an id starts Retrieve, and others that come meanwhile join its
 * entry in s_DownloadsInProgress, so an id is fetched once at a time. Each retrieval that finishes
 * does so through ImageRetrieved, which answers everyone who joined. The two maps are shared by
 * all callers and have no lock, so requests and resumed downloads must stay on one thread.
 */
#include "hub/social/images/HubImageManager.h"

#include "app/libs/files/FileSystem.h"
#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"

#include <filesystem>

namespace Corvanta::VLW::Hub {
namespace {

namespace fs = std::filesystem;

struct Waiting {
    HubImageManager::OnImage OnComplete;
    Action OnError;
};

// Holds only pictures that loaded; a failure leaves no trace, so the next request tries again.
OrderedMap<std::string, Sprite> s_ImageCache;
// An id has an entry from the start of its retrieval until ImageRetrieved takes it out.
OrderedMap<std::string, std::vector<Waiting>> s_DownloadsInProgress;

std::string Backslashed(const std::string& path) {
    return Strings::Replace(path, "/", "\\");
}

// No folder, no file and a failed read all give nullopt, which sends Retrieve to the server.
std::optional<std::string> ReadImageFile(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    if (!fs::is_directory(folder)) {
        Log::Info("Directory does not exist: " + folder);
        return std::nullopt;
    }
    if (!fs::exists(path)) {
        Log::Info("File does not exist: " + path);
        return std::nullopt;
    }
    try {
        return Files::Read(path);
    } catch (const std::exception& error) {
        Log::Warning("Failed To Load Data from: " + Backslashed(path));
        Log::Warning(std::string("Error: ") + error.what());
        return std::nullopt;
    }
}

// A failed write is only logged: the picture is still delivered from memory.
void WriteImageFile(const std::string& path, const std::string& png) {
    try {
        Files::WriteAtomically(path, png);
        Log::Info("Saved Data to: " + Backslashed(path));
    } catch (const std::exception& error) {
        Log::Warning("Failed To Save Data to: " + Backslashed(path));
        Log::Warning(std::string("Error: ") + error.what());
    }
}

Task<Sprite> DownloadImageFromServer(std::string imageId, std::string url) {
    Log::Info("DownloadImageFromServer(" + imageId + ", " + url + ")");
    HttpResponse response;
    try {
        response = co_await WebRequest::SendDataAsync({.Url = url}, {}, 0);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        // Stored in the response so that a thrown error and a refused request share the log line
        // and the empty sprite below.
        response.Error = error.what();
    }
    if (!response.IsSuccess()) {
        Log::Warning(imageId + " : " + url + " : " + response.Error + ":" + response.Body);
        co_return Sprite();
    }
    co_return Sprite::FromFile(response.Body);
}

// Everyone who waited gets the picture, or the failure, in the order they asked.
void ImageRetrieved(const std::string& imageId, Sprite image) {
    const auto* found = s_DownloadsInProgress.Find(imageId);
    if (!found) {
        Log::Warning("WARNING - ImageRetrieved but no download was in progress");
        return;
    }
    // Copied and erased before any callback runs, since a callback may ask for pictures and so
    // change the map. If it asks for the same id, it finds the picture in the cache, or after a
    // failure starts a new attempt.
    const std::vector<Waiting> waiting = *found;
    s_DownloadsInProgress.erase(imageId);
    if (image)
        s_ImageCache[imageId] = image;
    for (const Waiting& request : waiting) {
        if (image)
            Invoke(request.OnComplete, imageId, image);
        else
            Invoke(request.OnError);
    }
}

Task<> Retrieve(std::string imageId, std::string filePath, std::string imageUrl) {
    if (const auto bytes = ReadImageFile(filePath)) {
        // The file has to decode and also carry the expected signature; one that fails either test
        // is downloaded again and overwritten.
        if (Sprite image = Sprite::FromFile(*bytes); image && HubImageManager::IsImageValid(*bytes)) {
            ImageRetrieved(imageId, image);
            co_return;
        }
        Log::Warning("Warning - Failed to load image: " + filePath);
    }
    const Sprite downloaded = co_await DownloadImageFromServer(imageId, imageUrl);
    // Encoded afresh, whatever format the server sent, so that the saved file is in the one format
    // IsImageValid accepts when it is read back.
    if (downloaded)
        WriteImageFile(filePath, downloaded.ToPng());
    ImageRetrieved(imageId, downloaded);
}

} // namespace

bool HubImageManager::IsSafeId(std::string_view id) {
    // The id may become part of a file name, as it does for avatars, so path separators and double
    // dots are refused: a_1.b passes, while a/b and a..b do not. The cast is needed because
    // isalnum is undefined for negative char values.
    return !id.empty() && id.find("..") == std::string_view::npos && std::ranges::all_of(id, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

bool HubImageManager::IsImageValid(std::string_view data) {
    static constexpr unsigned char kSignature[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    for (size_t i = 0; i < std::size(kSignature); ++i) {
        // Tested before data[i] is read. Three matching bytes and no more fail here at i == 3, and
        // empty data at i == 0.
        if (i >= data.size()) {
            Log::Warning(fmt::format("IsImageValid - not enough image data: i == {0} data.Length == {1}", i,
                                     data.size()));
            return false;
        }
        if (static_cast<unsigned char>(data[i]) != kSignature[i]) {
            Log::Warning(fmt::format("IsImageValid - headerBytes mismatch: data[{0}] == {1} but s/b {2}", i,
                                     static_cast<unsigned char>(data[i]), kSignature[i]));
            return false;
        }
    }
    // Only the first bytes were compared; damage further on is left to the decoding.
    return true;
}

std::string HubImageManager::ImagesFolder(std::string_view kind) {
    return FileSystem::Path::Combine(FileSystem::Application::persistentDataPath,
                                     {"Hub", "Images", std::string(kind)});
}

void HubImageManager::GetGameImage(std::string imageId, std::string filePath, std::string imageUrl, int, int,
                                   OnImage onComplete, Action onError) {
    if (!IsSafeId(imageId)) {
        Log::Warning("HubImageManager: GetGameImage: refused an image id that could name another file");
        return Invoke(onError);
    }
    if (const Sprite* cached = s_ImageCache.Find(imageId))
        return Invoke(onComplete, imageId, *cached);
    // A later request only adds its callbacks; the path and URL of the first one are used.
    if (auto* waiting = s_DownloadsInProgress.Find(imageId))
        return waiting->push_back({std::move(onComplete), std::move(onError)});
    // The entry must exist before Retrieve starts, because a picture found on disk is delivered
    // without waiting and ImageRetrieved looks for the entry.
    s_DownloadsInProgress[imageId] = {{std::move(onComplete), std::move(onError)}};
    Retrieve(std::move(imageId), std::move(filePath), std::move(imageUrl));
}

// Files stay on disk, and retrievals under way still finish and store their pictures here.
void HubImageManager::ClearCache() {
    Log::Info("HubImageManager: ClearCache");
    s_ImageCache.clear();
}

} // namespace Corvanta::VLW::Hub
