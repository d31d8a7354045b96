#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace rt {

/// All nodes, and the frame that drives them. There is one at a time.
class World {
public:
    /// Starts time from zero.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *_current; }

    /// One frame: input, fixed steps, updates, routines and tweens, late updates, drawing, end-of-frame routines, destruction.
    void Step(float realSeconds);

    // Where the rest of the engine joins the frame.
    Signal<> Input;
    Signal<> BeforeFixedStep;
    Signal<> Simulate;       ///< in every fixed step, after the components' hooks
    Signal<> BeforeUpdates;  ///< after the frame's last fixed step
    Signal<> Animate;        ///< after the routines
    Signal<> Present;        ///< after the late updates
    Signal<> FrameEnded;

    /// Adds the scene's roots to the world and runs their hooks. False, with an error logged, when it cannot be loaded.
    bool LoadScene(const std::string& path);
    /// Its nodes go at the end of the frame.
    void UnloadScene(const std::string& path);
    bool IsSceneLoaded(const std::string& path) const { return _scenes.contains(path); }
    std::vector<Node*> SceneRoots(std::string_view path) const;
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }

    template <class T>
    T* Find(bool includeInactive = false) const {
        const std::vector<T*> all = FindAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            if (includeInactive || root->IsActive()) root->Collect(found, includeInactive);
        }
        return found;
    }
    /// These two look among the active nodes.
    Node* FindByTag(std::string_view tag) const;
    Node* FindByName(std::string_view name) const;
    int NodeCount() const;

    /// Components hear of real changes only, and of the first focus in the first frame.
    void SetFocus(bool hasFocus);
    /// While something else has the screen, as an ad does, scaled time stands still and the game is without focus.
    void SetCovered(bool isCovered);
    void SetPaused(bool isPaused);
    /// Takes the focus away and runs the quit hooks, once.
    void Quit();

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void StartNew();
    /// One kind of update: its hook, and the components whose class may fill it, in the order in which they were created.
    struct Update {
        void (Component::*Hook)();
        uint8_t Idle;
        std::vector<Component*> Callees;
    };
    void Tick(Update& update);
    std::array<Update*, 3> Updates() { return {&_fixedUpdate, &_update, &_lateUpdate}; }
    void Notify(const std::function<void(Component&)>& hook);
    void DestroyDoomed();

    static inline World* _current = nullptr;

    std::vector<std::unique_ptr<Node>> _roots;
    std::set<std::string> _scenes;
    std::vector<Component*> _components;  ///< those that have been created, in that order, which is the order of their hooks
    std::vector<Component*> _unstarted;   ///< those of them that have not started, in the same order
    Update _fixedUpdate{&Component::OnFixedUpdate, Component::IdleInFixedUpdate, {}};
    Update _update{&Component::OnUpdate, Component::IdleInUpdate, {}};
    Update _lateUpdate{&Component::OnLateUpdate, Component::IdleInLateUpdate, {}};
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
    Scheduler _scheduler;
    bool _windowHasFocus = true;
    bool _hasFocus = false;
    bool _isPaused = false;
    bool _hasQuit = false;
};

}  // namespace rt
