#pragma once

#include "core/time/DateTime.h"
#include "devtools/vqa/VQA.h"

namespace Corvanta::VLW::VQA {

/// How the runner carries out one action: it feeds the game's output lines in and steps it until it is
/// handled or fails. Its clock starts when it is made.
class VQAHandler {
public:
    explicit VQAHandler(VQAAction action);
    virtual ~VQAHandler() = default;

    const VQAAction Action;

    virtual void GameOutputReceived(std::string_view) {}
    virtual bool IsHandled() = 0;
    /// False when the action has failed.
    virtual bool Update() = 0;

protected:
    double SecondsSince(DateTime time) const;

    const DateTime m_StartTime;
};

class VQAWaitHandler : public VQAHandler {
public:
    using VQAHandler::VQAHandler;
    bool IsHandled() override;
    bool Update() override { return true; }
};

class VQAWaitForOutputHandler : public VQAHandler {
public:
    explicit VQAWaitForOutputHandler(VQAAction action);
    void GameOutputReceived(std::string_view output) override;
    bool IsHandled() override { return m_Handled; }
    bool Update() override;

private:
    bool m_Handled = false;
    DateTime m_LastLogTime;
};

class VCQASendCommandHandler : public VQAHandler {
public:
    using VQAHandler::VQAHandler;
    bool IsHandled() override { return m_Handled; }
    bool Update() override;

    /// The command as it went to the device; empty before the first update.
    const std::string& SentJson() const { return m_SentJson; }

private:
    bool m_Handled = false;
    std::string m_SentJson;
};

} // namespace Corvanta::VLW::VQA
