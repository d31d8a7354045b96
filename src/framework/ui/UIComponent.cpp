/*
 * Runs the life of UI forms from request to recycling. OpenUIForm files a request under a new
 * serial id and queues the work; Complete later takes an instance from the pool or makes one, puts
 * it in its group and opens it, while CloseUIForm undoes this and returns it to the pool. A form
 * is in both _open and its group's list while open, and the group is refreshed after each change.
 * Hooks may open or close forms, so state is updated before they are called.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/scene/data/Template.h"
#include "engine/ui/Ui.h"
#include "framework/base/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace rt {
namespace {

UIGroupHelper* FindGroup(std::string_view name) {
    // Groups are looked up anew for each request, and the first with the name wins.
    for (UIGroupHelper* group : World::Current().FindAll<UIGroupHelper>()) {
        if (group->GroupName() == name) return group;
    }
    return nullptr;
}

}  // namespace

void UIComponent::OnCreate() {
    if (Node* node = World::Current().FindByTag("UICamera")) UICamera = node->Get<Camera>();
}

void UIComponent::OnUpdate() {
    for (const Handle<UIFormLogic>& form : GetAllLoadedUIForms()) {
        // GetAllLoadedUIForms returns a copy, so hooks can change _open during the loop; the flags
        // are read again because an earlier hook may have closed or paused this form.
        if (form && form->_open && !form->_paused) form->OnFormUpdate(Time::Delta(), Time::UnscaledDelta());
    }
}

int UIComponent::OpenUIForm(int uiFormDRId, const std::string& assetName, const std::string& groupName, int priority,
                            bool pauseCoveredUIForm, std::any userData) {
    const int serialId = ++_lastSerialId;
    _loading.emplace(serialId, Request{uiFormDRId, assetName, groupName, pauseCoveredUIForm, std::move(userData)});
    Require<ResourceComponent>().Enqueue(priority, [this, serialId] {
        // A request cancelled meanwhile is no longer in _loading, so extract yields an empty
        // handle and nothing opens.
        if (const auto due = _loading.extract(serialId)) Complete(serialId, due.mapped());
    });
    return serialId;
}

void UIComponent::Complete(int serialId, const Request& request) {
    UIGroupHelper* group = FindGroup(request.GroupName);
    if (!group) return Fail(serialId, request, fmt::format("there is no UI group '{}'", request.GroupName));

    Node* node = Require<ObjectPoolComponent>().Spawn(request.AssetName);
    const bool isNew = !node;
    if (isNew) {
        const auto source = Assets::Load<Template>(request.AssetName);
        if (!source) return Fail(serialId, request, "its template could not be loaded");
        node = &source->Instantiate(&group->GetNode());
    }
    UIFormLogic* form = node->Get<UIFormLogic>();
    if (!form) {
        node->Destroy();
        return Fail(serialId, request, "the root of its template carries no form");
    }

    node->SetParent(&group->GetNode(), Keep::LocalPose);
    node->SetLocalScale(Vec3(1));
    form->_serialId = serialId;
    form->m_UIFormDRId = request.UIFormDRId;
    form->_assetName = request.AssetName;
    form->_group = group;
    form->_pauseCoveredUIForm = request.PauseCoveredUIForm;
    // A pooled instance still carries the flags of its last opening. They are set directly, since
    // SetPaused and SetCovered would call hooks and do nothing on a form that isn't open.
    form->_paused = form->_covered = false;
    if (isNew) form->OnInit(request.UserData);

    // The form is registered before OnOpen, so that the hook can already find it by its serial id
    // or close it.
    form->_open = true;
    _open.emplace_back(form);
    group->_forms.emplace_back(form);
    node->SetActive(true);
    form->OnOpen(request.UserData);
    group->Refresh();
    Ui::Layout();
    // The condition is tested with the serial id, not the instance, because a pooled instance may
    // by then serve another opening.
    Require<EventComponent>().FireIf([this, serialId] { return HasUIForm(serialId); }, OpenUIFormSuccessEventArgs{form, request.UserData});
}

void UIComponent::Fail(int serialId, const Request& request, const std::string& message) {
    Log::Error("Can not open UI form '{}': {}.", request.AssetName, message);
    Require<EventComponent>().Fire(OpenUIFormFailureEventArgs{serialId, request.AssetName, message});
}

void UIComponent::CloseUIForm(int serialId) {
    // For a form still loading this is the whole cancellation: GetUIForm then finds nothing and no
    // event is fired.
    _loading.erase(serialId);
    const Handle<UIFormLogic> form = GetUIForm(serialId);
    if (!form) return;
    // Taking the form off both lists before OnClose makes a second close from within a hook do
    // nothing.
    form->_open = false;
    std::erase(_open, form);
    std::erase(form->_group->_forms, form);

    form->OnClose(false);
    form->GetNode().SetActive(false);
    form->OnRecycle();
    Require<ObjectPoolComponent>().Unspawn(form->_assetName, form->GetNode());
    form->_group->Refresh();
    Require<EventComponent>().Fire(CloseUIFormCompleteEventArgs{serialId, form->m_UIFormDRId, form->_assetName});
}

void UIComponent::CloseAllLoadedUIForms() {
    // Works on a copy, as each CloseUIForm erases from _open.
    for (const Handle<UIFormLogic>& form : GetAllLoadedUIForms()) {
        if (form) CloseUIForm(form->_serialId);
    }
}

void UIComponent::RefocusUIForm(int serialId, const std::any& userData) {
    const Handle<UIFormLogic> form = GetUIForm(serialId);
    if (!form) return;
    std::erase(form->_group->_forms, form);
    // The end of the list is the top. Refresh comes before OnRefocus, so the form has been resumed
    // and revealed by the time the hook runs. The order in _open stays as it was.
    form->_group->_forms.push_back(form);
    form->_group->Refresh();
    form->OnRefocus(userData);
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const {
    const auto found = std::ranges::find_if(_open, [&](const Handle<UIFormLogic>& form) { return form && form->_serialId == serialId; });
    return found == _open.end() ? nullptr : found->Get();
}

UIFormLogic* UIComponent::GetUIForm(std::string_view assetName, std::string_view groupName) const {
    const auto found = std::ranges::find_if(_open, [&](const Handle<UIFormLogic>& form) {
        return form && form->_assetName == assetName && (groupName.empty() || form->_group->GroupName() == groupName);
    });
    return found == _open.end() ? nullptr : found->Get();
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::ranges::any_of(_loading, [&](const auto& entry) { return entry.second.AssetName == assetName; });
}

}  // namespace rt
