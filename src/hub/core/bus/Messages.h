#pragma once

/// What the hub's loop object broadcasts on the message bus. The per-frame messages are one shared
/// object each, rewritten every frame so that a frame creates none: a subscriber must not keep them.
namespace Corvanta::Lumora::Core::Message {

struct UpdateMessage {
    float DeltaTime = 0;

    static UpdateMessage& Instance(float deltaTime) {
        static UpdateMessage shared;
        shared.DeltaTime = deltaTime;
        return shared;
    }
};

struct LateFrameMessage {
    static LateFrameMessage& Instance() {
        static LateFrameMessage shared;
        return shared;
    }
};

struct FixedStepMessage {
    float DeltaTime = 0;

    static FixedStepMessage& Instance(float deltaTime) {
        static FixedStepMessage shared;
        shared.DeltaTime = deltaTime;
        return shared;
    }
};

struct ApplicationGainedFocusMessage {};
struct ApplicationLostFocusMessage {};
struct ApplicationPausedMessage {};
struct ApplicationResumedMessage {};
struct OnApplicationQuitMessage {};

} // namespace Corvanta::Lumora::Core::Message
