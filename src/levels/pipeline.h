#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glowbox {

// Named steps run in their order. A step may end the run, so that the steps after it do not run. A base
// takes the usual order and changes it by name: a step replaced, left out, moved or added beside another.
template <class... Args>
class Pipeline {
 public:
  // False ends the run.
  using Run = std::function<bool(Args...)>;
  struct Step {
    std::string name;
    Run run;
  };

  // A step that never ends the run may return nothing.
  template <class F>
  static Step step(std::string name, F f) {
    if constexpr (std::is_void_v<std::invoke_result_t<F&, Args...>>)
      return {std::move(name), [f = std::move(f)](Args... args) {
                f(args...);
                return true;
              }};
    else
      return {std::move(name), Run(std::move(f))};
  }

  Pipeline() = default;
  explicit Pipeline(std::vector<Step> steps) : steps_(std::move(steps)) {}

  // Each names a step that is there; a name that is not is a fault of the base, found as it is made.
  template <class F>
  Pipeline& replace(std::string_view name, F f) {
    at(name)->run = step(std::string(name), std::move(f)).run;
    return *this;
  }
  Pipeline& remove(std::string_view name) {
    steps_.erase(at(name));
    return *this;
  }
  template <class F>
  Pipeline& before(std::string_view name, std::string added, F f) {
    steps_.insert(at(name), step(std::move(added), std::move(f)));
    return *this;
  }
  template <class F>
  Pipeline& after(std::string_view name, std::string added, F f) {
    steps_.insert(at(name) + 1, step(std::move(added), std::move(f)));
    return *this;
  }
  Pipeline& moveBefore(std::string_view name, std::string_view other) {
    const auto from = at(name);
    Step moved = std::move(*from);
    steps_.erase(from);
    steps_.insert(at(other), std::move(moved));
    return *this;
  }

  Pipeline& moveAfter(std::string_view name, std::string_view other) {
    const auto from = at(name);
    Step moved = std::move(*from);
    steps_.erase(from);
    steps_.insert(at(other) + 1, std::move(moved));
    return *this;
  }

  // True if every step ran.
  bool run(Args... args) const {
    for (const Step& each : steps_)
      if (!each.run(args...)) return false;
    return true;
  }
  std::vector<std::string_view> names() const {
    std::vector<std::string_view> names;
    for (const Step& each : steps_) names.push_back(each.name);
    return names;
  }

 private:
  typename std::vector<Step>::iterator at(std::string_view name) {
    const auto found = std::ranges::find(steps_, name, &Step::name);
    if (found == steps_.end()) throw std::logic_error("no step \"" + std::string(name) + "\"");
    return found;
  }

  std::vector<Step> steps_;
};

}  // namespace glowbox
