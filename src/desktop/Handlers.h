#pragma once
// Every event handler of the windows is connected through ConnectHandler, so that
// an error escaping a handler never unwinds through Qt's frames (Qt is built
// without exception support); it ends the handler and reaches the error box.

#include <QObject>
#include <QString>
#include <functional>

// Shows the message of an error that escaped a handler. The application object
// installs its error box while it lives; with none installed (an empty function)
// the message goes to the standard error stream. Returns the reporter it replaces.
using TErrorReporter = std::function<void(const QString& message)>;
TErrorReporter SetErrorReporter(TErrorReporter reporter);

// Runs a handler; an escaping exception is shown by the installed error reporter.
void RunHandler(const std::function<void()>& handler) noexcept;

// Connects a signal to a handler that takes no arguments; the signal's own
// arguments are dropped, as the handlers never read them.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context, [handler](auto&&...) { RunHandler(handler); });
}
