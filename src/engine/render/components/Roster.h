#pragma once

#include <cstddef>
#include <iterator>
#include <limits>
#include <vector>

namespace rt {

/// The enabled components of one kind, in the order in which they were enabled, so that drawing need not walk the scenes.
/// They lie in one array, which a walk reads straight through: drawing walks thousands of them several times a frame.
template <class T>
class Roster {
    struct Entries;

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
            _place = List().Join(member, *this);
        }
        void Leave() {
            if (_place != Empty) List().Quit(_place);
            _place = Empty;
        }

    private:
        friend struct Entries;
        static constexpr std::size_t Empty = std::numeric_limits<std::size_t>::max();
        std::size_t _place = Empty;
    };

    /// One pass over the members. One that leaves meanwhile is passed over, one that joins is met at the end.
    class Walk {
    public:
        class Iterator {
        public:
            T* operator*() const { return List().All[_place]; }
            Iterator& operator++() {
                ++_place;
                Skip();
                return *this;
            }
            bool operator==(std::default_sentinel_t) const { return _place >= List().All.size(); }

        private:
            friend class Walk;
            explicit Iterator(std::size_t place) : _place(place) { Skip(); }
            void Skip() {
                while (_place < List().All.size() && !List().All[_place]) ++_place;
            }
            std::size_t _place;
        };

        Walk() { ++List().Walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { --List().Walks; }

        Iterator begin() const { return Iterator(0); }
        std::default_sentinel_t end() const { return {}; }
    };

    /// Meant to be walked at once, as by a range-based `for`.
    static Walk Members() {
        List().Compact();
        return {};
    }
    /// The members as they stand, for a walk that goes backwards or sorts them.
    static std::vector<T*> Copy() {
        std::vector<T*> members;
        for (T* member : Members()) members.push_back(member);
        return members;
    }

private:
    /// Those who left leave a gap, closed up only while no walk is under way, so that places stay put during one.
    struct Entries {
        std::vector<T*> All;
        std::vector<Seat*> Seats;
        std::size_t Gaps = 0;
        int Walks = 0;

        std::size_t Join(T& member, Seat& seat) {
            All.push_back(&member);
            Seats.push_back(&seat);
            return All.size() - 1;
        }
        void Quit(std::size_t place) {
            All[place] = nullptr;
            Seats[place] = nullptr;
            ++Gaps;
            // Mostly a whole scene goes at once: the gaps are closed up in one go when they are most of the array.
            if (2 * Gaps > All.size()) Compact();
        }
        void Compact() {
            if (Gaps == 0 || Walks > 0) return;
            std::size_t kept = 0;
            for (std::size_t place = 0; place < All.size(); ++place) {
                if (!All[place]) continue;
                All[kept] = All[place];
                Seats[kept] = Seats[place];
                Seats[kept]->_place = kept;
                ++kept;
            }
            All.resize(kept);
            Seats.resize(kept);
            Gaps = 0;
        }
    };

    static Entries& List() {
        static Entries entries;
        return entries;
    }
};

}  // namespace rt
