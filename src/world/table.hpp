#pragma once
// The lines of a table that stays as it is while a game runs (the items, the rules).
// Every change goes through this class and drops what was derived from the lines, so a
// reading of the whole table worked out once (the rule passes', the parser's noun
// index) can be kept with it and never goes stale, however the table was filled.
//
// Copies share the lines and their readings until one of them changes, so a copied
// game costs no copy of its tables: the table that changes gets lines of its own.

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

    TableLines() : body_(std::make_shared<Body>()) {}
    // Implicit, so that a table is filled like the vector it wraps.
    TableLines(std::vector<Text> lines)  // NOLINT
        : body_(std::make_shared<Body>(Body{std::move(lines), {}})) {}
    // The same lines again keep their readings: a game set up anew from unchanged
    // files reads its rules only once when it starts from a copy of the old tables.
    TableLines& operator=(std::vector<Text> lines) {
        if (lines == body_->lines) return *this;
        body_ = std::make_shared<Body>(Body{std::move(lines), {}});
        return *this;
    }

    std::size_t size() const { return body_->lines.size(); }
    bool empty() const { return body_->lines.empty(); }
    const Text& operator[](std::size_t index) const { return body_->lines[index]; }
    const_iterator begin() const { return body_->lines.begin(); }
    const_iterator end() const { return body_->lines.end(); }
    const std::vector<Text>& lines() const { return body_->lines; }
    operator const std::vector<Text>&() const { return body_->lines; }  // NOLINT

    void assign(std::size_t count, const Text& line) { own().assign(count, line); }
    void push_back(Text line) { own().push_back(std::move(line)); }
    void set(std::size_t index, Text line) { own()[index] = std::move(line); }
    template <class Iterator>
    const_iterator insert(const_iterator at, Iterator first, Iterator last) {
        const auto offset = at - begin();
        std::vector<Text>& lines = own();
        return lines.insert(lines.begin() + offset, first, last);
    }

    // What `build(lines())` makes of the lines: built on first use after a change and
    // kept until the next one, one reading per type, shared with every copy that has
    // the same lines. The reference is good until this table changes.
    template <class Derived, class Build>
    const Derived& derived(Build&& build) const {
        for (const auto& [type, value] : body_->derived)
            if (type == typeid(Derived)) return *static_cast<const Derived*>(value.get());
        auto value = std::make_shared<const Derived>(build(body_->lines));
        body_->derived.emplace_back(typeid(Derived), value);
        return *value;
    }

  private:
    struct Body {
        std::vector<Text> lines;
        // Readings are never changed, only dropped with the lines they were made of.
        std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> derived;
    };
    // Never null. Shared by the copies; a table that changes while it shares its body
    // takes lines of its own first, so the others keep theirs and their readings.
    std::shared_ptr<Body> body_;

    std::vector<Text>& own() {
        if (body_.use_count() > 1)
            body_ = std::make_shared<Body>(Body{body_->lines, {}});
        else
            body_->derived.clear();
        return body_->lines;
    }
};

}  // namespace marrowick
