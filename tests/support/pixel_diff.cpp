// SPDX-License-Identifier: MIT
// Counts the pixels in which two pictures differ, for scripts that compare
// screenshots:
//   mado_pixel_diff A.png B.png
// prints the count and exits 0; pictures of different sizes differ in every
// pixel of the larger. Exits 2, saying why, when a picture cannot be read.
#include <QImage>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s A B\n", argv[0]);
        return 2;
    }
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        pictures[i] = QImage(QString::fromLocal8Bit(argv[i + 1])).convertToFormat(QImage::Format_ARGB32);
        if (pictures[i].isNull()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i + 1]);
            return 2;
        }
    }
    const QImage& a = pictures[0];
    const QImage& b = pictures[1];
    long long differing = 0;
    if (a.size() != b.size()) {
        differing = std::max(qint64(a.width()) * a.height(), qint64(b.width()) * b.height());
    } else {
        for (int y = 0; y < a.height(); ++y) {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                differing += rowA[x] != rowB[x];
        }
    }
    std::printf("%lld\n", differing);
    return 0;
}
