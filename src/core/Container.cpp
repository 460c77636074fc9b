#include "core/Container.h"

#include "core/Log.h"
#include "core/ScopeExit.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace Corvanta {
namespace {

thread_local std::vector<std::type_index> s_Askers;

std::string NameOf(std::type_index pointerType) {
    auto name = boost::core::demangle(pointerType.name());
    name.pop_back();
    return name;
}

[[noreturn]] void Fail(std::string_view problem, std::type_index type, BindingId id) {
    auto text = fmt::format("{0} {1}", problem, NameOf(type));
    if (id != BindingId())
        text += fmt::format(" with the id \"{0}\"", id.Text);
    for (auto asker = s_Askers.rbegin(); asker != s_Askers.rend(); ++asker)
        text += ", asked for by " + NameOf(*asker);
    throw InjectionException(text);
}

} // namespace

Container::Asking::Asking(std::type_index type) {
    s_Askers.push_back(type);
}

Container::Asking::~Asking() {
    s_Askers.pop_back();
}

Container::Container(Container* parent) : m_Parent(parent) {
    BindInstance(*this);
}

Container::~Container() {
    for (size_t i = m_Owned.size(); i-- > 0;)
        if (auto* disposable = m_Owned[i].AsDisposable)
            Log::Catching([&] { disposable->Dispose(); });
    for (size_t i = m_Owned.size(); i-- > 0;)
        if (auto* tracked = m_Owned[i].AsTracked)
            tracked->Retire();
    while (!m_Owned.empty())
        m_Owned.pop_back();
}

void Container::Start() {
    std::vector<Detail::Binding*> eager;
    for (const auto& binding : m_Bindings)
        if (!binding->Keys.empty() && (binding->IsEager || binding->Initialize))
            eager.push_back(binding.get());

    for (auto* binding : eager)
        InstanceOf(*binding);
    for (auto* binding : eager)
        if (binding->Initialize)
            binding->Initialize(InstanceOf(*binding));
}

bool Container::IsBound(std::type_index type, BindingId id) const {
    const auto answers = [&](const auto& binding) {
        return binding->Id == id &&
               std::ranges::any_of(binding->Keys, [&](const auto& key) { return key.Type == type; });
    };
    return std::ranges::any_of(m_Bindings, answers) || (m_Parent && m_Parent->IsBound(type, id));
}

void Container::Unbind(std::type_index type, BindingId id) {
    for (const auto& binding : m_Bindings)
        if (binding->Id == id)
            std::erase_if(binding->Keys, [&](const auto& key) { return key.Type == type; });
}

void* Container::Resolve(std::type_index type, BindingId id, bool isRequired) {
    const auto objects = ResolveOwn(type, id);
    if (objects.size() > 1)
        Fail("More than one binding for", type, id);
    if (!objects.empty())
        return objects.front();
    if (m_Parent)
        return m_Parent->Resolve(type, id, isRequired);
    if (isRequired)
        Fail("No binding for", type, id);
    return nullptr;
}

std::vector<void*> Container::ResolveAll(std::type_index type) {
    auto objects = ResolveOwn(type, {});
    if (m_Parent)
        std::ranges::copy(m_Parent->ResolveAll(type), std::back_inserter(objects));
    return objects;
}

std::vector<void*> Container::ResolveOwn(std::type_index type, BindingId id) {
    std::vector<void*> objects;
    // By index: creating a service may add bindings.
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        auto& binding = *m_Bindings[i];
        const auto key = std::ranges::find(binding.Keys, type, &Detail::Binding::Key::Type);
        if (key != binding.Keys.end() && binding.Id == id)
            objects.push_back(key->Cast(InstanceOf(binding)));
    }
    return objects;
}

void* Container::InstanceOf(Detail::Binding& binding) {
    if (binding.Instance)
        return binding.Instance;
    if (std::exchange(binding.IsBeingCreated, true))
        Fail("A cycle runs through the creation of", binding.Type, binding.Id);
    const ScopeExit created([&] { binding.IsBeingCreated = false; });

    void* object = binding.Create(*this);
    if (!binding.IsTransient)
        binding.Instance = object;
    try {
        if (binding.Inject)
            binding.Inject(*this, object);
    } catch (...) {
        binding.Instance = nullptr;
        throw;
    }
    return object;
}

} // namespace Corvanta
