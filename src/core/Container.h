#pragma once

#include "core/Tracked.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Corvanta {

class Container;

/// A service whose `Initialize` runs once its container has started. That makes it eager.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service whose `Dispose` runs when its container ends, while all its fellows are still whole.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class InjectionException : public std::logic_error {
    using std::logic_error::logic_error;
};

/// Tells bindings of one type apart: a short text or an enum value.
struct BindingId {
    char Text[48] = {};

    constexpr BindingId() = default;
    template <size_t Size>
        requires(Size <= sizeof(Text))
    constexpr BindingId(const char (&text)[Size]) {
        std::copy_n(text, Size, Text);
    }
    template <typename Enum>
        requires std::is_enum_v<Enum>
    constexpr BindingId(Enum value) : Text{'#', '0', '0', '0', '0'} {
        for (int rest = static_cast<int>(value), i = 4; i > 0; rest /= 10, --i)
            Text[i] = char('0' + rest % 10);
    }

    bool operator==(const BindingId&) const = default;
};

/// A parameter that asks for the binding with an id: `Named<BindingManager, "HudUI"> hud`.
template <typename T, BindingId Id>
struct Named {
    T& Value;

    T* operator->() const { return &Value; }
};

namespace Detail {

/// One way to get an object, and the types that it answers to. Types are told apart by their
/// pointer types, which works for classes that are only forward-declared.
struct Binding {
    struct Key {
        std::type_index Type;
        void* (*Cast)(void*);
    };

    std::type_index Type;
    std::vector<Key> Keys;
    BindingId Id;
    bool IsTransient = false;
    bool IsEager = false;

    std::function<void*(Container&)> Create;
    void (*Inject)(Container&, void*) = nullptr;
    void (*Initialize)(void*) = nullptr;

    void* Instance = nullptr;
    bool IsBeingCreated = false;
};

template <typename T>
class BindingOptions;

} // namespace Detail

/// Creates services, hands them what they ask for, and owns them.
///
/// A service asks through the parameters of its constructor or of a public method `Construct`:
/// `T&` is required, `T*` optional, `std::vector<T*>` is every binding of `T`, and `Named<T, id>` the one
/// with that id. `Construct` runs after the object is registered, so services may take each other there.
/// What a container lacks, it asks its parent for. Every container also binds itself.
class Container : public Tracked {
public:
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    /// Binds `Key` to one `Concrete`, made on first request, unless the options say otherwise.
    template <typename Key, typename Concrete = Key>
    Detail::BindingOptions<Concrete> Bind();

    /// Binds `Key` to an object that somebody else owns.
    template <typename Key>
    Detail::BindingOptions<Key> BindInstance(Key& instance);

    /// Binds `Key` to what `factory` returns on first request. It is neither owned nor injected.
    template <typename Key>
    Detail::BindingOptions<Key> BindFactory(std::function<Key&(Container&)> factory);

    template <typename Key>
    void Unbind(BindingId id = {}) {
        Unbind(typeid(Key*), id);
    }

    /// Here or in a parent. Nothing is created.
    template <typename Key>
    bool IsBound(BindingId id = {}) const {
        return IsBound(typeid(Key*), id);
    }

    /// Creates the eager services, then initialises those that ask for it, each in binding order.
    void Start();

    template <typename Key>
    Key& Resolve(BindingId id = {}) {
        return *static_cast<Key*>(Resolve(typeid(Key*), id, true));
    }

    template <typename Key>
    Key* TryResolve(BindingId id = {}) {
        return static_cast<Key*>(Resolve(typeid(Key*), id, false));
    }

    template <typename Key>
    std::vector<Key*> ResolveAll();

    /// Calls `Construct`, if there is one, on an object made elsewhere.
    template <typename T>
    void Inject(T& object);

    /// Makes and injects an object that the caller owns.
    template <typename T>
    std::unique_ptr<T> Instantiate();

private:
    struct Owned {
        std::shared_ptr<void> Object;
        Tracked* AsTracked = nullptr;
        IDisposable* AsDisposable = nullptr;
    };

    /// Names, for error messages, the type whose parameters are being resolved.
    struct Asking {
        explicit Asking(std::type_index type);
        ~Asking();
    };

    template <typename T, typename... Arguments>
    std::unique_ptr<T> Allocate(Arguments... arguments);

    template <typename Key, typename Concrete>
    Detail::Binding& AddBinding(std::function<void*(Container&)> create);

    bool IsBound(std::type_index type, BindingId id) const;
    void Unbind(std::type_index type, BindingId id);
    void* Resolve(std::type_index type, BindingId id, bool isRequired);
    std::vector<void*> ResolveAll(std::type_index type);
    std::vector<void*> ResolveOwn(std::type_index type, BindingId id);
    void* InstanceOf(Detail::Binding& binding);

    Weak<Container> m_Parent;
    std::vector<std::unique_ptr<Detail::Binding>> m_Bindings;
    std::vector<Owned> m_Owned;
};

} // namespace Corvanta

#include "core/ContainerTemplates.h"
