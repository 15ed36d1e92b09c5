// Lets failed expectations show the project's values in words.
#pragma once

#include "rvos/DateTime.h"
#include "rvos/Status.h"

#include <QString>

#include <gmock/gmock.h>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(Status status, std::ostream* out);
void PrintTo(un_date_time date, std::ostream* out);

#define EXPECT_OK(status) EXPECT_EQ(status, Status::Ok)
#define ASSERT_OK(status) ASSERT_EQ(status, Status::Ok)
