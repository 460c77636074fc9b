#pragma once

#include "engine/scene/Fields.h"

#include <QObject>
#include <QVariantMap>

namespace Corvanta {

/// How a template declares a component on the item around it. The properties that the template adds, and
/// the entries of `fields`, are the component's fields.
class Script : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString type MEMBER Type NOTIFY Changed)
    Q_PROPERTY(bool enabled MEMBER IsEnabled NOTIFY Changed)
    Q_PROPERTY(QVariantMap fields MEMBER m_MoreFields NOTIFY Changed)

public:
    Fields CollectFields(const std::string& owner);

    QString Type;
    bool IsEnabled = true;

Q_SIGNALS:
    void Changed();

private:
    QVariantMap m_MoreFields;
};

} // namespace Corvanta
