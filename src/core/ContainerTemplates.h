#pragma once

// How `Container` reads what a class asks for from its signatures. Included by Container.h only.

#include "core/Container.h"

#include <tuple>

namespace Corvanta {
namespace Detail {

template <typename Key, typename Concrete>
Binding::Key KeyOf() {
    return {typeid(Key*),
            [](void* object) -> void* { return static_cast<Key*>(static_cast<Concrete*>(object)); }};
}

template <typename T>
class BindingOptions {
public:
    explicit BindingOptions(Binding& binding) : m_Binding(binding) {}

    /// The same object also answers to these types.
    template <typename... Keys>
    BindingOptions AlsoAs() {
        (m_Binding.Keys.push_back(KeyOf<Keys, T>()), ...);
        return *this;
    }

    BindingOptions WithId(BindingId id) {
        m_Binding.Id = id;
        return *this;
    }

    /// A new object for every request.
    BindingOptions Transient() {
        m_Binding.IsTransient = true;
        return *this;
    }

    /// Made when the container starts, asked for or not.
    BindingOptions Eager() {
        m_Binding.IsEager = true;
        return *this;
    }

    /// For a factory's product: `inject` runs once it is registered, and it is initialised like any service.
    BindingOptions InjectedBy(void (*inject)(Container&, void*)) {
        m_Binding.Inject = inject;
        if constexpr (std::derived_from<T, IInitializable>)
            m_Binding.Initialize = [](void* object) { static_cast<T*>(object)->Initialize(); };
        return *this;
    }

private:
    Binding& m_Binding;
};

/// Resolves one kind of parameter.
template <typename Param>
struct Parameter {};

template <typename T>
struct Parameter<T&> {
    static T& From(Container& container) { return container.Resolve<std::remove_const_t<T>>(); }
};

template <typename T>
struct Parameter<T*> {
    static T* From(Container& container) { return container.TryResolve<std::remove_const_t<T>>(); }
};

template <typename T>
struct Parameter<std::vector<T*>> {
    static std::vector<T*> From(Container& container) { return container.ResolveAll<T>(); }
};

template <typename T, BindingId Id>
struct Parameter<Named<T, Id>> {
    static Named<T, Id> From(Container& container) { return {container.Resolve<T>(Id)}; }
};

template <typename Param>
concept ValueParameter = requires { &Parameter<Param>::From; };

/// A constructor's address cannot be taken, so its parameters are found by converting this to them.
template <typename Constructed>
struct AnyArgument {
    Container& Source;

    template <typename T>
        requires(!ValueParameter<std::remove_const_t<T>> &&
                 !std::is_same_v<std::remove_const_t<T>, Constructed>)
    operator T&() const {
        return Parameter<T&>::From(Source);
    }

    template <ValueParameter T>
    operator T() const {
        return Parameter<T>::From(Source);
    }
};

template <typename T, typename Base, typename Result, typename... Params>
void CallConstruct(Container& container, T& object, Result (Base::*construct)(Params...)) {
    // Braces resolve the parameters from left to right.
    std::tuple<T&, Params...> arguments{object, Parameter<Params>::From(container)...};
    std::apply(construct, std::move(arguments));
}

} // namespace Detail

template <typename T, typename... Arguments>
std::unique_ptr<T> Container::Allocate(Arguments... arguments) {
    constexpr size_t kMaxParameters = 24;
    if constexpr (requires { new T(arguments...); }) {
        const Asking asking(typeid(T*));
        return std::unique_ptr<T>(new T(arguments...));
    } else if constexpr (sizeof...(Arguments) < kMaxParameters) {
        return Allocate<T>(arguments..., Detail::AnyArgument<T>{*this});
    } else {
        static_assert(false, "This class is abstract, or has no constructor that can be injected");
    }
}

template <typename Key, typename Concrete>
Detail::Binding& Container::AddBinding(std::function<void*(Container&)> create) {
    return *m_Bindings.emplace_back(new Detail::Binding{
        .Type = typeid(Concrete*), .Keys = {Detail::KeyOf<Key, Concrete>()}, .Create = create});
}

template <typename Key, typename Concrete>
Detail::BindingOptions<Concrete> Container::Bind() {
    auto& binding = AddBinding<Key, Concrete>([](Container& container) -> void* {
        const std::shared_ptr<Concrete> object = container.Allocate<Concrete>();
        auto& owned = container.m_Owned.emplace_back(Owned{object});
        if constexpr (std::derived_from<Concrete, Tracked>)
            owned.AsTracked = object.get();
        if constexpr (std::derived_from<Concrete, IDisposable>)
            owned.AsDisposable = object.get();
        return object.get();
    });
    binding.Inject = [](Container& container, void* object) {
        container.Inject(*static_cast<Concrete*>(object));
    };
    if constexpr (std::derived_from<Concrete, IInitializable>)
        binding.Initialize = [](void* object) { static_cast<Concrete*>(object)->Initialize(); };
    return Detail::BindingOptions<Concrete>(binding);
}

template <typename Key>
Detail::BindingOptions<Key> Container::BindInstance(Key& instance) {
    return BindFactory<Key>([&instance](Container&) -> Key& { return instance; });
}

template <typename Key>
Detail::BindingOptions<Key> Container::BindFactory(std::function<Key&(Container&)> factory) {
    return Detail::BindingOptions<Key>(
        AddBinding<Key, Key>([factory](Container& container) -> void* { return &factory(container); }));
}

template <typename Key>
std::vector<Key*> Container::ResolveAll() {
    std::vector<Key*> objects;
    for (void* object : ResolveAll(typeid(Key*)))
        objects.push_back(static_cast<Key*>(object));
    return objects;
}

template <typename T>
void Container::Inject(T& object) {
    if constexpr (requires { &T::Construct; }) {
        const Asking asking(typeid(T*));
        Detail::CallConstruct(*this, object, &T::Construct);
    }
}

template <typename T>
std::unique_ptr<T> Container::Instantiate() {
    auto object = Allocate<T>();
    Inject(*object);
    return object;
}

} // namespace Corvanta
