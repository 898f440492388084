#pragma once

#include <QString>
#include <QStringList>

namespace album {

// How headless code reports a refusal or a notice to the user. The window
// layer shows it in the modal message box; tools print it; tests record it.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void MessageBox(const QString &text) = 0;
};

// Keeps every message, in order.
class RecordingNotifier : public Notifier {
public:
    void MessageBox(const QString &text) override { messages.append(text); }
    QStringList messages;
};

// Writes every message as a line on standard error.
class StderrNotifier : public Notifier {
public:
    void MessageBox(const QString &text) override;
};

}  // namespace album
