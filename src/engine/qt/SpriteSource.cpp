/*
 * Holds a picture either as an SVG drawing or as pixels, and renders it at the size asked for. A
 * file is read when its size or pixels are first needed, since Size and Render both begin with
 * Load, and the last rendering is kept if it is small enough. The Sprite functions at the end
 * build on this and also answer for a sprite without a source.
 */
#include "engine/qt/SpriteSource.h"

#include "core/Log.h"
#include "engine/qt/Conversions.h"

#include <QBuffer>
#include <QPainter>

namespace Corvanta {
namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qsizetype kMaxKeptBytes = 1 << 20;

} // namespace

Sprite SpriteSource::FromFile(std::string name, QString path) {
    Sprite sprite;
    sprite.m_Source = std::make_shared<SpriteSource>();
    sprite.m_Source->Name = std::move(name);
    sprite.m_Source->m_Path = std::move(path);
    return sprite;
}

Sprite SpriteSource::FromImage(QImage image) {
    if (image.isNull())
        return {};
    Sprite sprite = FromFile("", "");
    sprite.m_Source->m_Pixels = image.convertToFormat(kFormat);
    return sprite;
}

void SpriteSource::Load() {
    if (m_Drawing || !m_Pixels.isNull())
        return;
    if (IsDrawing())
        m_Drawing = std::make_unique<QSvgRenderer>(m_Path);
    else
        m_Pixels = QImage(m_Path).convertToFormat(kFormat);
    if (m_Drawing ? m_Drawing->isValid() : !m_Pixels.isNull())
        return;
    Log::Mistake(fmt::format("The picture \"{0}\" cannot be read", Name));
    // A single transparent pixel takes the place of an unreadable picture, so the next Load
    // returns at its first check and the mistake is logged once.
    m_Drawing.reset();
    m_Pixels = QImage(1, 1, kFormat);
    m_Pixels.fill(Qt::transparent);
}

QSizeF SpriteSource::Size() {
    Load();
    return m_Drawing ? m_Drawing->defaultSize() : m_Pixels.size();
}

QImage SpriteSource::Render(QSize size) {
    Load();
    if (m_LastRendered.size() == size)
        return m_LastRendered;

    QImage image;
    if (m_Drawing) {
        image = QImage(size, kFormat);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_Drawing->render(&painter, image.rect());
    } else {
        // Enlarged pixels stay square, as those of a QR code must.
        const bool isEnlarged = size.width() >= 2 * m_Pixels.width();
        // A picture 100 wide keeps square pixels from a width of 200 on and is smoothed at 199;
        // the height plays no part.
        image = m_Pixels.scaled(size, Qt::IgnoreAspectRatio,
                                isEnlarged ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    // At four bytes a pixel, 512 by 512 just fits the limit. Anything larger is returned without
    // replacing the rendering kept before.
    if (image.sizeInBytes() <= kMaxKeptBytes)
        m_LastRendered = image;
    return image;
}

Sprite Sprite::FromPixels(int width, int height, const std::vector<Colour>& pixels) {
    // The signs need their own checks: as size_t, -2 times -3 wraps round to 6 and would match six
    // pixels.
    if (width < 0 || height < 0 || pixels.size() != size_t(width) * size_t(height))
        throw std::invalid_argument("The pixels do not fill the picture");
    QImage image(width, height, QImage::Format_ARGB32);
    for (int i = 0; i < width * height; ++i)
        image.setPixelColor(i % width, i / width, ToQt(pixels[size_t(i)]));
    return SpriteSource::FromImage(image);
}

Sprite Sprite::FromFile(std::string_view bytes) {
    const QByteArrayView data(bytes.data(), qsizetype(bytes.size()));
    // Data that cannot be decoded gives a null image, for which FromImage returns an empty sprite.
    return SpriteSource::FromImage(QImage::fromData(data, bytes.starts_with("\x89PNG") ? "PNG" : "JPEG"));
}

std::string Sprite::ToPng() const {
    if (!m_Source)
        return "";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_Source->Render(m_Source->Size().toSize()).save(&buffer, "PNG");
    return bytes.toStdString();
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return m_Source ? m_Source->Name : none;
}

Vector2 Sprite::Size() const {
    const QSizeF size = m_Source ? m_Source->Size() : QSizeF(0, 0);
    return {size.width(), size.height()};
}

} // namespace Corvanta
