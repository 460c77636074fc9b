#pragma once

#include "frontend/stack/FrontEndViewState.h"

namespace Corvanta {

class CorvantaAnalytics;
class CorvantaCrashReport;
class GameVersionChecker;
class GDPRManager;
class HubManagerSupplier;
class ICorvantaInput;
class IMobileBackendManager;
class RemoteConfig;
struct FrontEndSetupInformation;

/// The first screen, with nothing to show: it decides where the player goes. A version that must update
/// stops at the store popup; a player with no age check goes to the age gate, one who has not accepted the
/// terms to the terms; everyone else to the first menu, and on to what the last game left to do.
class StartScene : public FrontEndViewState {
public:
    static constexpr auto kType = FrontEndViewStateType::StartScene;
    FrontEndViewStateType m_StateType() const override { return kType; }
    bool BringOnTop() const override { return false; }

    void Construct(FrontEndSetupInformation& setup, GDPRManager& gdpr, CorvantaAnalytics& analytics,
                   GameVersionChecker& versions, RemoteConfig& remoteConfig, CorvantaCrashReport& crashReport,
                   ICorvantaInput& input, IMobileBackendManager& mobileBackend, HubManagerSupplier& hub);

    void OnEnter() override;

    void ShowUpdatePopup();
    void OpenAppStore();
    bool ShouldShowAgeGate() const;
    void InitialiseAnalytics();

private:
    Task<> RunStartFlow();
    void OpenFirstMenu();

    FrontEndSetupInformation* m_FrontEndSetupInformation = nullptr;
    GDPRManager* m_GDPRManager = nullptr;
    CorvantaAnalytics* m_CorvantaAnalytics = nullptr;
    GameVersionChecker* m_GameVersionChecker = nullptr;
    RemoteConfig* m_RemoteConfig = nullptr; ///< Its files are fetched as the menus start.
    CorvantaCrashReport* m_CorvantaCrashReport = nullptr;
    ICorvantaInput* m_Input = nullptr;
    IMobileBackendManager* m_MobileBackendManager = nullptr;
    HubManagerSupplier* m_Hub = nullptr;
};

/// Starts analytics and crash reports only for a player whom the age check found to be no minor.
void InitialiseReporting(IMobileBackendManager* mobileBackend, CorvantaAnalytics& analytics,
                         CorvantaCrashReport& crashReport);

} // namespace Corvanta
