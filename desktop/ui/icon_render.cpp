// Build tool: renders the program's SVG icon to a square RGBA PNG of the given size.
// Usage: elvarin-icon-render SVG SIZE PNG. Exit status 0 when the PNG was written.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage : elvarin-icon-render SVG TAILLE PNG\n");
    return 2;
  }
  QSvgRenderer svg{QString::fromLocal8Bit(argv[1])};
  const int size = std::atoi(argv[2]);
  if (!svg.isValid() || size <= 0 || size > 1024) {
    std::fprintf(stderr, "elvarin-icon-render : dessin illisible ou taille invalide (%s, %s)\n", argv[1], argv[2]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
  }
  // Straight alpha, so that the PNG is RGBA with 8 bits a channel.
  if (!image.convertToFormat(QImage::Format_RGBA8888).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "elvarin-icon-render : impossible d'écrire %s\n", argv[3]);
    return 1;
  }
  return 0;
}
