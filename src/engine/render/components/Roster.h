#pragma once

#include <list>
#include <optional>

namespace rt {

/// The enabled components of one kind, in the order in which they were enabled, so that drawing need not walk the scenes.
template <class T>
class Roster {
public:
    /// A component's place on the roster. It is given up on destruction.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Take(T& member) {
            Leave();
            _place = List().insert(List().end(), &member);
        }
        void Leave() {
            if (_place) List().erase(*_place);
            _place.reset();
        }

    private:
        std::optional<typename std::list<T*>::iterator> _place;
    };

    static const std::list<T*>& Members() { return List(); }

private:
    static std::list<T*>& List() {
        static std::list<T*> members;
        return members;
    }
};

}  // namespace rt
