// SPDX-License-Identifier: MIT
// Real failures of the file system, each shown by its own message.

#include <gtest/gtest.h>

#include <filesystem>

#include "IoErrorFixture.h"
#include "SystemErrors.h"

namespace kestrane {
namespace {

TEST_F(IoErrorTest, MissingInputsAndFolders) {
  const std::string output = dir_.Path("out.adi");
  EXPECT_EQ(IoFailure({log_, dir_.Path("missing.edi")}, output), "2 File not found");
  EXPECT_EQ(IoFailure({dir_.Path("missing/log.edi")}, output), "3 Invalid filename");
  EXPECT_EQ(IoFailure({log_ + "/log.edi"}, output), "3 Invalid filename");
  // The output is made first: a missing input is never reached.
  EXPECT_EQ(IoFailure({dir_.Path("missing.edi")}, dir_.Path("missing/out.adi")),
            "3 Invalid filename");
  EXPECT_FALSE(std::filesystem::exists(dir_.Path("missing")));
}

TEST_F(IoErrorTest, OutputThatCannotBeWritten) {
  const std::string folderAsFile =
      std::to_string(test::kFolderAsFile.Code) + " " + test::kFolderAsFile.Message;
  EXPECT_EQ(IoFailure({log_}, dir_.Path("")), folderAsFile);
  EXPECT_EQ(IoFailure({dir_.Path("")}, dir_.Path("out.adi")), folderAsFile);
  if (!test::kFullDevice.empty()) {
    EXPECT_EQ(IoFailure({log_}, test::kFullDevice),
              std::to_string(test::kDiskFull.Code) + " " + test::kDiskFull.Message);
  }
}

}  // namespace
}  // namespace kestrane
