#pragma once

#include "engine/scene/Assets.h"

#include <QImage>
#include <QSvgRenderer>

namespace Corvanta {

/// The drawing or the pixels behind a `Sprite`. A file is read only once its size or its look is needed.
class SpriteSource {
public:
    static Sprite FromFile(std::string name, QString path);
    static Sprite FromImage(QImage image);

    /// Null for no picture.
    static SpriteSource* Of(const Sprite& sprite) { return sprite.m_Source.get(); }
    static bool IsShared(const Sprite& sprite) { return sprite.m_Source.use_count() > 1; }

    QSizeF Size();
    const QString& Path() const { return m_Path; }
    bool IsDrawing() const { return m_Path.endsWith(".svg"); }

    /// With premultiplied alpha. The last result is kept, since pictures often change only their tint.
    QImage Render(QSize size);

    std::string Name;
    const uint64_t Serial = ++s_LastSerial;

private:
    void Load();

    static inline uint64_t s_LastSerial = 0;

    QString m_Path;
    std::unique_ptr<QSvgRenderer> m_Drawing;
    QImage m_Pixels, m_LastRendered;
};

} // namespace Corvanta
