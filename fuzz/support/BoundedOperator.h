#pragma once
// The operator in front of the archiver's dialogs for the archive targets:
// answers OK to a few requests (an inserted disk, a found volume), doing
// first what the text asks, then closes every dialog, so that an archive
// that keeps asking ends instead of blocking the run. No password is typed.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zip/ZipDialogs.h"

namespace fuzzsupport {

class BoundedOperator : public zip::TZipDefaultDialogs {
 public:
  // Called with the text of a request before it is answered OK.
  std::function<void(const std::string& text)> act;

  // Gives the operator `answers` OKs for the next archive.
  void Reset(int answers) { left_ = answers; }

  std::optional<zip::TMsgDlgBtn> MessageDlg(const std::string& text,
                                            const std::vector<zip::TMsgDlgBtn>& buttons) override {
    if (left_ <= 0 || std::find(buttons.begin(), buttons.end(), zip::TMsgDlgBtn::mbOK) == buttons.end())
      return std::nullopt;
    --left_;
    if (act) act(text);
    return zip::TMsgDlgBtn::mbOK;
  }
  bool PasswordDlg(const std::string&, const std::string&, zip::ByteString&) override { return false; }

 private:
  int left_ = 0;
};

}  // namespace fuzzsupport
