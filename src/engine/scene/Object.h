// A thing in the scene: a name, a place in the transform hierarchy and the components that make it act.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

/// Where an object is drawn. The position is double so that the picture is steady far from the origin.
struct DrawnPose {
    glm::dvec3 position;
    Quat rotation;
    Vec3 scale{1};
};

class Object final : public Tracked {
public:
    /// The scene owns it. Without a parent it goes with the current scene, unless it is kept.
    static Object& Create(std::string name, Object* parent = nullptr);
    Object& CreateChild(std::string childName) { return Create(std::move(childName), this); }
    /// With its children, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// For a root object: it and its children outlive scene loads.
    void KeepAcrossScenes() { kept = true; }

    std::string name;
    std::string tag;
    /// 0 to 31; cameras and physics filter by it.
    int layer = 0;
    void SetLayerOfTree(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const
    {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i)
            match = children[i]->GetInChildren<T>();
        return match;
    }
    /// Visits the components of that type on this object, live or not.
    template <class T = Component, class Visit>
    void ForEach(Visit&& visit) const
    {
        for (std::size_t i = 0; i < components.size(); ++i)
            if (T* match = dynamic_cast<T*>(components[i].get()))
                visit(*match);
    }
    /// Likewise, on this object and everything below it.
    template <class T = Component, class Visit>
    void ForEachInTree(Visit&& visit) const
    {
        ForEach<T>(visit);
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->ForEachInTree<T>(visit);
    }

    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    /// Keeps the local transform, or with `keepWorldPose` the position and rotation in the world.
    void SetParent(Object* newParent, bool keepWorldPose = false);
    /// The first descendant of that name, depth first, or null.
    Object* Find(std::string_view descendant) const;
    /// As Find, for a node that content must supply: throws ContentError when it is missing.
    Object& Require(std::string_view descendant) const;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(Vec3 value) { localScale = value; }

    Vec3 Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
    void SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }
    void SetRotation(const Quat& value);
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// The world pose, with whatever the last physics step moved eased over the frames between steps.
    /// What follows such an object once a frame must follow this, or it judders.
    DrawnPose Drawn() const;
    /// Call after a jump made inside a physics step, so that it is not drawn as a glide.
    void Teleported();

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void RefreshComponents();
    void NoteStepMove();
    void FinishStepMove();

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    // During step `movedInStep` these hold the pose before it; afterwards, the way back to that pose.
    Vec3 stepPosition;
    Quat stepRotation;
    std::int64_t movedInStep = -1;
    std::int64_t jumpedInStep = -1;

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool kept = false;
    bool gone = false;
};

/// While one is in scope, new components wait: they are Created together, in order, when the outermost ends.
/// Scenes and pooled objects are built inside one, so their parts can be wired up before any of them runs.
class Assembly {
public:
    Assembly();
    ~Assembly() noexcept(false);
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
};

} // namespace torvask
