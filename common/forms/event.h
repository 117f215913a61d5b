// An event that several listeners share. Listeners run in the order they
// were added; one that handles the event (sets `handled` on it, or returns
// true) stops the ones after it and, where the event says so, the control's
// own handling. Assigning a function sets the event's one assigned listener
// (the form's own handler, as a plain member would hold it) and keeps the
// added ones; add() returns a Connection that removes its listener when it
// goes, so a helper that listens to a form's controls (a picker, a drag)
// never takes the form's own handlers away.
//
// A listener may take the event (E& to set handled, const E& to read it)
// or nothing, and may return void or bool. Listeners may be added or
// removed while the event runs; the change counts from the next run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace forms {

namespace detail {

class ListenerList {
 public:
  virtual ~ListenerList() = default;
  virtual void remove(std::uint64_t id) = 0;
};

}  // namespace detail

// Keeps one listener in its event; the listener goes with it. Harmless
// after the event itself has gone.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::ListenerList> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}
  ~Connection() { disconnect(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& o) noexcept : list_(std::move(o.list_)), id_(std::exchange(o.id_, 0)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      disconnect();
      list_ = std::move(o.list_);
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }

  void disconnect() {
    if (auto list = list_.lock(); list && id_ != 0) list->remove(id_);
    list_.reset();
    id_ = 0;
  }
  bool connected() const { return id_ != 0 && !list_.expired(); }

 private:
  std::weak_ptr<detail::ListenerList> list_;
  std::uint64_t id_ = 0;
};

template <class E>
class Event {
 public:
  using Listener = std::function<void(E&)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Adds a listener after the others.
  template <class F>
  [[nodiscard]] Connection add(F&& listener) {
    const std::uint64_t id = state_->next_id++;
    state_->entries.push_back(std::make_shared<Entry>(Entry{id, wrap(std::forward<F>(listener))}));
    return Connection(state_, id);
  }

  // Sets the assigned listener, at the place of the previous one (or after
  // the others the first time); nullptr removes it.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                              !std::is_same_v<std::decay_t<F>, Event>>>
  Event& operator=(F&& listener) {
    set_assigned(wrap(std::forward<F>(listener)));
    return *this;
  }
  Event& operator=(std::nullptr_t) {
    if (state_->assigned_id != 0) state_->remove(state_->assigned_id);
    state_->assigned_id = 0;
    return *this;
  }

  // Whether any listener is there.
  explicit operator bool() const { return !state_->entries.empty(); }
  std::size_t size() const { return state_->entries.size(); }

  // Runs the listeners until one handles the event; true when one did.
  bool fire(E& e) const {
    if (state_->entries.empty()) return false;
    // The list and its entries stay alive for the run, whatever the
    // listeners add, remove or reassign meanwhile.
    const std::shared_ptr<State> state = state_;
    const std::vector<std::shared_ptr<Entry>> snapshot = state->entries;
    for (const auto& entry : snapshot) {
      if (entry->removed) continue;
      entry->call(e);
      if (e.handled) return true;
    }
    return false;
  }
  bool fire(E&& e) const { return fire(e); }

 private:
  struct Entry {
    std::uint64_t id;
    Listener call;
    bool removed = false;
  };
  struct State : detail::ListenerList {
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t next_id = 1;
    std::uint64_t assigned_id = 0;
    void remove(std::uint64_t id) override {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if ((*it)->id == id) {
          (*it)->removed = true;
          entries.erase(it);
          return;
        }
      }
    }
  };

  void set_assigned(Listener listener) {
    auto fresh = std::make_shared<Entry>(Entry{state_->next_id++, std::move(listener)});
    for (auto& entry : state_->entries) {
      if (entry->id == state_->assigned_id) {
        // A new entry, so that a listener that reassigns itself keeps
        // running on the old one.
        entry->removed = true;
        entry = fresh;
        state_->assigned_id = fresh->id;
        return;
      }
    }
    state_->assigned_id = fresh->id;
    state_->entries.push_back(std::move(fresh));
  }

  template <class F>
  static Listener wrap(F&& f) {
    using Fn = std::decay_t<F>;
    if constexpr (std::is_invocable_v<Fn&, E&>) {
      if constexpr (std::is_same_v<std::invoke_result_t<Fn&, E&>, bool>) {
        return [fn = Fn(std::forward<F>(f))](E& e) mutable {
          if (fn(e)) e.handled = true;
        };
      } else {
        return [fn = Fn(std::forward<F>(f))](E& e) mutable { fn(e); };
      }
    } else {
      static_assert(std::is_invocable_v<Fn&>, "a listener takes the event or nothing");
      if constexpr (std::is_same_v<std::invoke_result_t<Fn&>, bool>) {
        return [fn = Fn(std::forward<F>(f))](E& e) mutable {
          if (fn()) e.handled = true;
        };
      } else {
        return [fn = Fn(std::forward<F>(f))](E&) mutable { fn(); };
      }
    }
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace forms
