#include "app/switches/Edition.h"

namespace Corvanta {
namespace {

constinit Edition s_Current;

} // namespace

Edition Edition::Desktop() {
    return {
        .IsCompanionApp = false,
        .IsLeaderboardFeatureEnabled = true,
        .IsLeaderboardScoreSubmissionEnabled = true,
        .IsPassAndPlayEnabled = true,
        .IsCompanionAppEnabled = true,
        .ShowInGameNotifications = true,
        .IsDisableFTUE = false,
        .IsAndroid = false,
        .IsMobile = false,
        .IsStandalone = true,
    };
}

Edition Edition::Controller() {
    Edition edition = Desktop();
    edition.IsVlwUseController = true;
    return edition;
}

Edition Edition::ForDevelopment() const {
    Edition edition = *this;
    edition.IsLoggingEnabled = true;
    edition.IsSubmissionBuild = false;
    return edition;
}

const Edition& Edition::Current() {
    return s_Current;
}

void Edition::SetCurrent(const Edition& edition) {
    s_Current = edition;
}

} // namespace Corvanta
