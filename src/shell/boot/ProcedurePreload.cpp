/*
 * Requests the shared assets, waits until each one has reported success, settles the game mode and
 * changes to that mode's own procedure. `m_LoadedFlag` ties this together: `Await` adds a key as
 * false, the load handlers turn it true, and `OnUpdate` polls the whole map. The mode comes either
 * from the test group and the saved preference, or from a form whose closing is the signal to go
 * on. The members outlive a visit, so on a later entry the completed steps are skipped.
 */
#include "shell/boot/ProcedurePreload.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/text/Font.h"
#include "framework/data/ConfigComponent.h"
#include "framework/ui/UIEvents.h"
#include "sdk/ABTestManager.h"
#include "shell/assets/SoComponent.h"
#include "shell/assets/UniversalAssetUtility.h"
#include "shell/forms/SelectModeForm.h"
#include "shell/records/UniversalUserComponent.h"
#include "shell/splash/SplashView.h"
#include "shell/tables/DataTableExtension.h"
#include "shell/tables/UniversalRows.h"
#include "shell/ui/UniversalUIExtension.h"

namespace rt {

namespace {

constexpr int FontPriority = 50;

}  // namespace

void ProcedurePreload::OnEnter() {
    // Subscribing comes before requesting, so that no result can arrive unheard.
    Subscribe();
    GameLuncherEntry::UserUniversal->Init();
    RequestAssets();
}

void ProcedurePreload::OnUpdate(float, float) {
    if (!mPreloadIsCompleted) {
        // A failed load leaves its flag false and so keeps the procedure here.
        if (!std::ranges::all_of(m_LoadedFlag, [](const auto& entry) { return entry.second; })) return;
        mPreloadIsCompleted = true;
        ChooseGameMode();
    }
    // Looked up at each update, because the mode may have changed while the form was open or since
    // the last visit.
    const GameMode* mode = GameMode::Find(GameLuncherEntry::CurGameContent());
    if (!mode || !(mJoinGameMode || mIsInitCompleted)) return;
    mJoinGameMode = false;
    mIsInitCompleted = true;
    // The target is passed as a type index, since the mode's procedure class is not known to the
    // shell.
    ChangeState(mode->PreloadProcedure());
}

void ProcedurePreload::OnLeave(bool isShutdown) {
    // The handlers capture `this` and would act on loads and forms outside this procedure's turn
    // if they stayed subscribed. They are dropped on shutdown too, whereas the launcher is not
    // touched then.
    _subscriptions.clear();
    if (isShutdown) return;
    GameLuncherEntry::Instance->IsSuccessPreload = true;
    ABTestManager::Instance().SetQrtTestGroup();
}

template <class TSuccess, class TFailure>
void ProcedurePreload::FollowLoads(std::string_view kind) {
    // `kind` is kept as a view, so its text must outlive the subscription; the callers pass string
    // literals.
    _subscriptions.push_back(GameLuncherEntry::Event->Subscribe<TSuccess>([this, kind](const TSuccess& loaded) {
        // Others load through the same components, and the user data tells this procedure's
        // requests from theirs.
        if (loaded.UserData != this) return;
        // The reported name has to equal the key given to `Await`. A different one would only add
        // a new entry, and the awaited flag would stay false.
        m_LoadedFlag[loaded.AssetName] = true;
        Log::Info("Load {} '{}' OK.", kind, loaded.AssetName);
    }));
    _subscriptions.push_back(GameLuncherEntry::Event->Subscribe<TFailure>([this, kind](const TFailure& failed) {
        if (failed.UserData != this) return;
        Log::Error("Can not load {0} '{1}' from '{1}' with error message '{2}'.", kind, failed.AssetName, failed.ErrorMessage);
    }));
}

void ProcedurePreload::Subscribe() {
    FollowLoads<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>("config");
    FollowLoads<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>("data table");
    FollowLoads<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>("dictionary");

    EventComponent& events = *GameLuncherEntry::Event;
    _subscriptions.push_back(events.Subscribe<LoadSoSuccessEventArgs>([this](const LoadSoSuccessEventArgs& loaded) {
        if (loaded.UserData == this) m_LoadedFlag[loaded.SoAssetName] = true;
    }));
    _subscriptions.push_back(events.Subscribe<OpenUIFormSuccessEventArgs>([](const OpenUIFormSuccessEventArgs& opened) {
        if (opened.As<SelectModeForm>()) SplashView::Instance->SetActivateState(false);
    }));
    _subscriptions.push_back(events.Subscribe<CloseUIFormCompleteEventArgs>([this](const CloseUIFormCompleteEventArgs& closed) {
        // An empty optional equals no serial id, so closing a form has no effect here until
        // `ChooseGameMode` has opened one.
        if (closed.SerialId != mSelectFormSerialId) return;
        SplashView::Instance->SetActivateState(true);
        mJoinGameMode = true;
    }));
}

void ProcedurePreload::RequestAssets() {
    using Paths = UniversalAssetUtility;
    // `Await` enters the key before the load starts, so a quick result finds its flag. On a later
    // visit it returns false for a known path and nothing is loaded twice.
    if (const std::string path = Paths::GetConfigAsset("DefaultConfig"); Await(path)) GameLuncherEntry::Config->ReadData(path, this);
    if (const std::string path = Paths::GetDictionaryAsset("Default"); Await(path)) GameLuncherEntry::Localization->ReadData(path, this);
    LoadFont("Main SDF");
    if (const std::string path = Paths::GetSoAsset(MatchCountryPlayerSo::AssetName); Await(path)) {
        GameLuncherEntry::So->LoadSo<MatchCountryPlayerSo>(path, this);
    }
    for (const std::string_view table : DataTableNameDefine::STATEMENT) {
        const std::string path = Paths::GetDataTableAsset(table);
        if (Await(path))
            DataTableExtension::LoadDataTable(*GameLuncherEntry::DataTable, GameAssemblyTypeEnum::Universal, table, path, this);
    }
}

void ProcedurePreload::LoadFont(const std::string& fontName) {
    // Fonts are tracked under a key of their own, such as "Font.Main SDF", because the callbacks
    // below set the flag directly and need no event to carry the path.
    const std::string key = "Font." + fontName;
    if (!Await(key)) return;
    const std::string path = UniversalAssetUtility::GetTextFontAsset(fontName);
    GameLuncherEntry::Resource->LoadAsset<Font>(
        path, FontPriority,
        [this, key, fontName](std::shared_ptr<Font> font) {
            m_LoadedFlag[key] = true;
            FormBase::SetMainTextFont(std::move(font));
            Log::Info("Load font '{}' OK.", fontName);
        },
        [fontName, path](const std::string& message) {
            Log::Error("Can not load font '{}' from '{}' with error message '{}'.", fontName, path, message);
        });
}

// Groups A and B let the player choose, and the procedure then waits for the form to close. Group
// C starts from Combat and any other group from Race, but a saved mode wins: with Race saved,
// group C still gets Race.
void ProcedurePreload::ChooseGameMode() {
    const ABTestGroupTypeEnum group = ABTestManager::Instance().GetSelectModeTestGroup();
    if (group == ABTestGroupTypeEnum::A || group == ABTestGroupTypeEnum::B) {
        mSelectFormSerialId = UniversalUIExtension::OpenUIForm(*GameLuncherEntry::UI, UIFormId::SelectModeForm);
        return;
    }
    GameLuncherEntry::Instance->InitGameMode(group == ABTestGroupTypeEnum::C ? GameContentTypeEnum::Combat : GameContentTypeEnum::Race,
                                             false);
    mJoinGameMode = true;
}

}  // namespace rt
