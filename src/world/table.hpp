#pragma once
// The lines of a table that stays as it is while a game runs (the items, the rules).
// Every change goes through this class and drops what was derived from the lines, so a
// reading of the whole table worked out once (the rule passes', the parser's noun
// index) can be kept with it and never goes stale, however the table was filled.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "world/text.hpp"

namespace marrowick {

class TableLines {
  public:
    using const_iterator = std::vector<Text>::const_iterator;

    TableLines() = default;
    // Implicit, so that a table is filled like the vector it wraps.
    TableLines(std::vector<Text> lines) : lines_(std::move(lines)) {}  // NOLINT
    // The same lines again keep their readings: a game set up anew from unchanged
    // files reads its rules only once when it starts from a copy of the old tables.
    TableLines& operator=(std::vector<Text> lines) {
        if (lines == lines_) return *this;
        lines_ = std::move(lines);
        derived_.clear();
        return *this;
    }

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const Text& operator[](std::size_t index) const { return lines_[index]; }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }
    const std::vector<Text>& lines() const { return lines_; }
    operator const std::vector<Text>&() const { return lines_; }  // NOLINT

    void assign(std::size_t count, const Text& line) {
        lines_.assign(count, line);
        derived_.clear();
    }
    void push_back(Text line) {
        lines_.push_back(std::move(line));
        derived_.clear();
    }
    template <class Iterator>
    const_iterator insert(const_iterator at, Iterator first, Iterator last) {
        auto inserted = lines_.insert(at, first, last);
        derived_.clear();
        return inserted;
    }

    // What `build(lines())` makes of the lines: built on first use after a change and
    // kept until the next one, one reading per type. The reference is good until the
    // table changes.
    template <class Derived, class Build>
    const Derived& derived(Build&& build) const {
        for (const auto& [type, value] : derived_)
            if (type == typeid(Derived)) return *static_cast<const Derived*>(value.get());
        auto value = std::make_shared<const Derived>(build(lines_));
        derived_.emplace_back(typeid(Derived), value);
        return *value;
    }

  private:
    std::vector<Text> lines_;
    // Copies share the readings: they are never changed, only dropped.
    mutable std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> derived_;
};

}  // namespace marrowick
