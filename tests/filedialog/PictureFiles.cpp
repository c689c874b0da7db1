/*
 * Builds picture files for tests byte by byte: BMP files from a BmpSpec, pixel rows packed to
 * 4-byte strides, JPEG files compressed in memory through libjpeg, and EMF and WMF metafiles
 * wrapped around records the caller has already built. Records come from EmfStretchDibits or
 * WmfStretchDib, usually around a DibInfo header, and go to MakeEmf or MakeWmf as complete
 * strings. Those two add the file header and the end-of-file record and count sizes from the
 * strings as given. Bmp24 runs PackRows and then BuildBmp. SamplePath and SampleFile find and read
 * the stored sample files, and ColourDistance compares colours by their largest channel
 * difference.
 */
#include "PictureFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <jpeglib.h>

#include "platform/ByteOrder.h"

namespace fdtest {
namespace {

// Frames an EMF record as a 32-bit type, then a 32-bit size that counts the 8 header bytes, then
// the body; a 20-byte body gives a size of 28. No padding is added here.
std::string Emr(std::uint32_t type, const std::string& body) {
  std::string r;
  platform::AppendLE32(r, type);
  platform::AppendLE32(r, static_cast<std::uint32_t>(8 + body.size()));
  return r + body;
}

}  // namespace

std::string SamplePath(const std::string& name) {
  // Both file dialog test programs build this file; the window tests' data
  // folder would be ui/data, the samples are the headless tests'.
  std::string dir = TEST_DATA_DIR;
  // When TEST_DATA_DIR ends in "/ui/data" that suffix becomes "/data", so ".../filedialog/ui/data"
  // turns into ".../filedialog/data". The strict size check keeps compare's offset in range and
  // needs at least one character before the suffix.
  const std::string window = "/ui/data";
  if (dir.size() > window.size() && dir.compare(dir.size() - window.size(), window.size(), window) == 0)
    dir.erase(dir.size() - window.size()) += "/data";
  return dir + "/" + name;
}

// Reads the whole file as binary through the stream buffer; a file that cannot be opened yields an
// empty string instead of an error.
std::string SampleFile(const std::string& name) {
  std::ifstream in(SamplePath(name), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The EOF record's body is 12 bytes (no palette, palette offset 16, size 20), so the whole record
// is 20 bytes. The header body written below is 80 bytes, so the header record is 88 bytes.
std::string MakeEmf(const std::vector<std::string>& records) {
  std::string eof;
  platform::AppendLE32(eof, 0);   // palette entries
  platform::AppendLE32(eof, 16);  // their offset
  platform::AppendLE32(eof, 20);  // this record's size
  std::string body;
  for (std::uint32_t v : {0u, 0u, 100u, 50u}) platform::AppendLE32(body, v);        // bounds, device pixels
  for (std::uint32_t v : {0u, 0u, 2646u, 1323u}) platform::AppendLE32(body, v);     // frame, 0.01 mm
  // The signature and version fields follow the bounds and frame, in the fixed order the EMF
  // header needs.
  platform::AppendLE32(body, 0x464D4520);
  platform::AppendLE32(body, 0x10000);
  // The file size is the 88-byte header, plus every record as passed, plus the 20-byte EOF record.
  // It is only correct if each record's own size field matches its length.
  std::size_t total = 88;
  for (const std::string& r : records) total += r.size();
  total += 20;
  platform::AppendLE32(body, static_cast<std::uint32_t>(total));
  // The record count includes the header and the EOF record as well as the caller's records.
  platform::AppendLE32(body, static_cast<std::uint32_t>(records.size() + 2));
  platform::AppendLE16(body, 1);  // handles
  platform::AppendLE16(body, 0);
  platform::AppendLE32(body, 0);  // no description
  platform::AppendLE32(body, 0);
  platform::AppendLE32(body, 0);  // palette entries
  // A device of 960 x 960 pixels over 254 x 254 mm is 960 pixels per 10 inches, or 96 dpi. That
  // matches the frame above: 100 pixels / 96 * 2540 = 2646 hundredths of a millimetre.
  for (std::uint32_t v : {960u, 960u, 254u, 254u}) platform::AppendLE32(body, v);  // 96 pixels per inch
  std::string file = Emr(1, body);
  for (const std::string& r : records) file += r;
  return file + Emr(14, eof);
}

// Writes the placeable header first: the key, handle 0, a box of 1500 x 750 units at 1440 units
// per inch (100 x 50 pixels at 96 dpi), and a reserved word.
std::string MakeWmf(const std::vector<std::string>& records) {
  std::string file;
  platform::AppendLE32(file, 0x9AC6CDD7);
  platform::AppendLE16(file, 0);
  for (std::uint32_t v : {0u, 0u, 1500u, 750u, 1440u}) platform::AppendLE16(file, v);
  platform::AppendLE32(file, 0);
  std::uint16_t sum = 0;
  // The checksum is the XOR of the ten 16-bit little-endian words written so far (20 bytes). It
  // has to be computed before anything else is appended.
  for (std::size_t i = 0; i < 20; i += 2)
    sum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(file[i]) | static_cast<unsigned char>(file[i + 1]) << 8);
  platform::AppendLE16(file, sum);
  // Sizes are in 16-bit words: 9 for the standard header and 3 for the end record. The largest
  // record starts at 3 because the end record always counts.
  std::uint32_t words = 9 + 3, largest = 3;
  for (const std::string& r : records) {
    words += static_cast<std::uint32_t>(r.size() / 2);
    largest = std::max(largest, static_cast<std::uint32_t>(r.size() / 2));
  }
  // Standard header: type 1, header length 9 words, version 0x0300, then the file length in words,
  // the object count, the largest record in words, and a zero parameter count.
  platform::AppendLE16(file, 1);
  platform::AppendLE16(file, 9);
  platform::AppendLE16(file, 0x0300);
  platform::AppendLE32(file, words);
  platform::AppendLE16(file, 4);  // objects
  platform::AppendLE32(file, largest);
  platform::AppendLE16(file, 0);
  for (const std::string& r : records) file += r;
  // The end-of-file record is 3 words long with function 0.
  platform::AppendLE32(file, 3);
  platform::AppendLE16(file, 0);
  return file;
}

// Writes a 40-byte info header with one plane, zero image size and resolutions, and `colours` as
// the used count. A colour table of that many entries follows, cycling through the words
// 0x00FF0000, 0x0000FF00 and 0x000000FF. For example, entry 4 has 4 % 3 = 1 and takes 0x0000FF00.
std::string DibInfo(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression,
                    std::uint32_t colours) {
  std::string h;
  platform::AppendLE32(h, 40);
  platform::AppendLE32(h, static_cast<std::uint32_t>(width));
  platform::AppendLE32(h, static_cast<std::uint32_t>(height));
  platform::AppendLE16(h, 1);
  platform::AppendLE16(h, static_cast<std::uint32_t>(bits));
  platform::AppendLE32(h, compression);
  for (int i = 0; i < 3; ++i) platform::AppendLE32(h, 0);
  platform::AppendLE32(h, colours);
  platform::AppendLE32(h, 0);
  for (std::uint32_t i = 0; i < colours; ++i) platform::AppendLE32(h, 0x00FF0000u >> (i % 3 * 8));
  return h;
}

// The fixed body is 72 bytes: 16 of bounds, 24 of positions and source size, and 32 of offsets,
// counts, usage, raster operation and destination size. With the 8-byte record header the info
// starts at byte 80 of the record, and the bits start right after it.
std::string EmfStretchDibits(const std::string& info, const std::string& bits) {
  std::string body;
  for (std::uint32_t v : {0u, 0u, 99u, 49u}) platform::AppendLE32(body, v);  // bounds
  // The 4 x 4 source at (0,0) is drawn into the 40 x 20 destination given below, placed at
  // (10,10).
  for (std::uint32_t v : {10u, 10u, 0u, 0u, 4u, 4u}) platform::AppendLE32(body, v);  // destination, source, source size
  platform::AppendLE32(body, 80);                                                    // header offset (record start)
  platform::AppendLE32(body, static_cast<std::uint32_t>(info.size()));
  platform::AppendLE32(body, static_cast<std::uint32_t>(80 + info.size()));
  platform::AppendLE32(body, static_cast<std::uint32_t>(bits.size()));
  platform::AppendLE32(body, 0);           // RGB colours
  platform::AppendLE32(body, 0x00CC0020);  // SRCCOPY
  platform::AppendLE32(body, 40);          // destination size
  platform::AppendLE32(body, 20);
  std::string record = Emr(81, body + info + bits);
  while (record.size() % 4 != 0) record += '\0';
  record[4] = static_cast<char>(record.size() & 0xFF);
  record[5] = static_cast<char>((record.size() >> 8) & 0xFF);
  record[6] = static_cast<char>((record.size() >> 16) & 0xFF);
  return record;
}

// The parameters come in reverse order, as WMF stores them: raster operation, colour usage, then
// source height, width, y, x and destination height, width, y, x. That is 22 bytes before the DIB.
std::string WmfStretchDib(const std::string& dib, std::uint16_t destWidth, std::uint16_t destHeight) {
  std::string params;
  platform::AppendLE32(params, 0x00CC0020);  // SRCCOPY
  platform::AppendLE16(params, 0);           // RGB colours
  // Source height, width, y, x; destination height, width, y, x.
  for (std::uint32_t v : {4u, 4u, 0u, 0u, std::uint32_t{destHeight}, std::uint32_t{destWidth}, 10u, 10u})
    platform::AppendLE16(params, v);
  std::string body = params + dib;
  // Pads the body to an even length so the word count below divides exactly.
  if (body.size() % 2 != 0) body += '\0';
  std::string record;
  // The size in words counts the 4-byte size and the 2-byte function as well as the body. A
  // 122-byte body gives (6 + 122) / 2 = 64 words.
  platform::AppendLE32(record, static_cast<std::uint32_t>((6 + body.size()) / 2));
  platform::AppendLE16(record, 0x0F43);
  return record + body;
}

// A 12-byte core header has 16-bit width and height and no compression fields. Every other size
// writes the 40-byte info fields. Above 40, four masks (red, green, blue, alpha; any not given are
// 0) are written and the header is zero-filled up to headerSize. At exactly 40, any masks are
// appended after the header as separate bit fields.
std::string BuildBmp(const BmpSpec& spec) {
  std::string header;
  if (spec.headerSize == 12) {
    platform::AppendLE32(header, 12);
    platform::AppendLE16(header, static_cast<std::uint32_t>(spec.width));
    platform::AppendLE16(header, static_cast<std::uint32_t>(spec.height));
    platform::AppendLE16(header, 1);
    platform::AppendLE16(header, static_cast<std::uint32_t>(spec.bits));
  } else {
    platform::AppendLE32(header, static_cast<std::uint32_t>(spec.headerSize));
    platform::AppendLE32(header, static_cast<std::uint32_t>(spec.width));
    platform::AppendLE32(header, static_cast<std::uint32_t>(spec.height));
    platform::AppendLE16(header, 1);
    platform::AppendLE16(header, static_cast<std::uint32_t>(spec.bits));
    platform::AppendLE32(header, spec.compression);
    platform::AppendLE32(header, static_cast<std::uint32_t>(spec.pixels.size()));
    // 3780 pixels per metre is about 96 dpi in both directions.
    platform::AppendLE32(header, 3780);
    platform::AppendLE32(header, 3780);
    platform::AppendLE32(header, static_cast<std::uint32_t>(spec.palette.size()));
    platform::AppendLE32(header, 0);
    if (spec.headerSize > 40) {
      for (std::size_t i = 0; i < 4; ++i) platform::AppendLE32(header, i < spec.masks.size() ? spec.masks[i] : 0);
      header.resize(static_cast<std::size_t>(spec.headerSize), '\0');
    } else if (!spec.masks.empty()) {
      for (std::uint32_t m : spec.masks) platform::AppendLE32(header, m);
    }
  }
  std::string palette;
  // Palette colours are 0x00BBGGRR words, stored as blue, green, red bytes, plus a zero byte
  // unless the header is the 12-byte core one.
  for (std::uint32_t c : spec.palette) {
    palette += static_cast<char>((c >> 16) & 0xFF);  // blue
    palette += static_cast<char>((c >> 8) & 0xFF);
    palette += static_cast<char>(c & 0xFF);
    if (spec.headerSize != 12) palette += '\0';
  }
  std::string file = "BM";
  // The pixels start after the 14-byte file header, the info header and the palette. A 40-byte
  // header with two colours gives 14 + 40 + 8 = 62.
  const std::uint32_t offset = static_cast<std::uint32_t>(14 + header.size() + palette.size());
  platform::AppendLE32(file, static_cast<std::uint32_t>(offset + spec.pixels.size()));
  platform::AppendLE32(file, 0);
  platform::AppendLE32(file, offset);
  return file + header + palette + spec.pixels;
}

std::string PackRows(int width, int height, int bits, bool topDown, const std::function<std::uint32_t(int, int)>& value) {
  // Each row's bits are rounded up to whole 32-bit words. For example, 5 pixels at 24 bits is 120
  // bits, which becomes 4 words or 16 bytes, one of them padding.
  const std::size_t stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
  std::string data;
  for (int row = 0; row < height; ++row) {
    // Bottom-up storage writes picture row height - 1 first.
    const int y = topDown ? row : height - 1 - row;
    std::string line(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = value(x, y);
      switch (bits) {
        // One-bit pixels fill each byte from its high bit down, and four-bit pixels put the even x
        // in the high nibble. Lines start zeroed so |= only sets bits.
        case 1: line[static_cast<std::size_t>(x / 8)] |= static_cast<char>((v & 1) << (7 - x % 8)); break;
        case 4: line[static_cast<std::size_t>(x / 2)] |= static_cast<char>((v & 15) << (x % 2 ? 0 : 4)); break;
        case 8: line[static_cast<std::size_t>(x)] = static_cast<char>(v); break;
        default:
          // 16-, 24- and 32-bit values are written as bits / 8 bytes, low byte first.
          for (int b = 0; b < bits / 8; ++b)
            line[static_cast<std::size_t>(x * bits / 8 + b)] = static_cast<char>((v >> (8 * b)) & 0xFF);
      }
    }
    data += line;
  }
  return data;
}

std::string Bmp24(int width, int height, const ColourAt& colour, bool topDown) {
  BmpSpec s;
  s.width = width;
  // A negative height in the header marks a top-down bitmap, while PackRows still gets the
  // positive row count.
  s.height = topDown ? -height : height;
  s.bits = 24;
  // Stored blue, green, red: the word 0x00RRGGBB.
  s.pixels = PackRows(width, height, 24, topDown, [&](int x, int y) {
    const std::uint32_t c = colour(x, y);
    // Swaps red and blue so the low byte written first is blue. Red, 0x000000FF, becomes
    // 0x00FF0000 and is stored as 00 00 FF.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  });
  return BuildBmp(s);
}

std::string MakeJpeg(const JpegSpec& spec, const ColourAt& colour) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  // With libjpeg's standard error manager, an error ends the process instead of returning to this
  // code.
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer and sets buffer and size; they are valid only after
  // jpeg_finish_compress.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(spec.width);
  cinfo.image_height = static_cast<JDIMENSION>(spec.height);
  cinfo.input_components = spec.grey ? 1 : spec.cmyk ? 4 : 3;
  // The colour space must be set before jpeg_set_defaults, which picks its settings from
  // in_color_space. Quality and progression are applied after the defaults so the defaults do not
  // overwrite them.
  cinfo.in_color_space = spec.grey ? JCS_GRAYSCALE : spec.cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, spec.quality, TRUE);
  if (spec.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  // A single row buffer of width * components samples is refilled for each scanline.
  std::vector<JSAMPLE> row(static_cast<std::size_t>(spec.width * cinfo.input_components));
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < spec.width; ++x) {
      const std::uint32_t c = colour(x, y);
      const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
      JSAMPLE* p = &row[static_cast<std::size_t>(x * cinfo.input_components)];
      if (spec.grey) {
        // Grey is the plain mean of the three channels, so pure red gives (255 + 0 + 0) / 3 = 85.
        p[0] = static_cast<JSAMPLE>((r + g + b) / 3);
      } else if (spec.cmyk) {
        // libjpeg marks CMYK with Adobe's marker, whose files hold the
        // channels inverted: 255 - (255 - r) for cyan, 255 for no black.
        p[0] = static_cast<JSAMPLE>(r);
        p[1] = static_cast<JSAMPLE>(g);
        p[2] = static_cast<JSAMPLE>(b);
        p[3] = 255;
      } else {
        p[0] = static_cast<JSAMPLE>(r);
        p[1] = static_cast<JSAMPLE>(g);
        p[2] = static_cast<JSAMPLE>(b);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  // Copies the compressed bytes before the compressor is destroyed, then releases libjpeg's buffer
  // with free.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

// Takes the largest absolute difference among the low three bytes and ignores the top byte.
// Comparing 0x00102030 with 0x00152010 gives channel differences of 32, 0 and 5, so the result is
// 32.
int ColourDistance(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    if (d > worst) worst = d;
  }
  return worst;
}

}  // namespace fdtest
