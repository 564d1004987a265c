// Spin edits: what the plug-in sets is kept exactly, what the user types is rounded to the
// precision; both are clamped, and the text shows the value with the precision.
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

#include "host/dialog/number_text.h"
#include "toolkit_fixture.h"

namespace host::dialog {
namespace {

using SpinEditTest = ToolkitTest;

// The bits are compared because EXPECT_EQ would take -0.0 and 0.0 as equal. That covers both the
// sign of zero and the denormal. Every value listed lies inside the angle's range of -90 to 90.
TEST_F(SpinEditTest, SetFloatReadsBackBitIdentical) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    for (float value : {0.1f, 12.345f, -89.99999f, 1e-7f, std::numeric_limits<float>::denorm_min(),
                        -0.0f, 90.0f, -90.0f}) {
      ASSERT_EQ(items().SetFloatValue(angle, value), kStatusOk);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(items().GetFloatValue(angle)),
                std::bit_cast<std::uint32_t>(value))
          << value;
    }
  });
}

TEST_F(SpinEditTest, SetValueIsClampedButNotRounded) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    const ItemRef count = Ref(dialog, fake::kCount);
    items().SetFloatValue(angle, 100.0f);
    EXPECT_EQ(items().GetFloatValue(angle), 90.0f);
    items().SetFloatValue(angle, -1000.0f);
    EXPECT_EQ(items().GetFloatValue(angle), -90.0f);
    items().SetFloatValue(angle, 12.345f);
    EXPECT_EQ(items().GetFloatValue(angle), 12.345f);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Text(), "12.35");
    items().SetIntegerValue(count, 500);
    EXPECT_EQ(items().GetIntegerValue(count), 400);
    items().SetIntegerValue(count, 0);
    EXPECT_EQ(items().GetIntegerValue(count), 1);
  });
}

// Value 50 is clamped to the new maximum 20. A minimum of 30 raises the maximum to 30, and the
// value follows to 30. An integer maximum of 25 then lowers the minimum with it to 25, so the
// value is 25.
TEST_F(SpinEditTest, ChangingTheRangeReclampsTheValue) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    items().SetFloatValue(angle, 50.0f);
    items().SetMaxFloatValue(angle, 20.0f);
    EXPECT_EQ(items().GetFloatValue(angle), 20.0f);
    // A minimum above the maximum takes the maximum with it.
    items().SetMinFloatValue(angle, 30.0f);
    EXPECT_EQ(items().GetFloatValue(angle), 30.0f);
    items().SetMaxIntegerValue(angle, 25);
    EXPECT_EQ(items().GetFloatValue(angle), 25.0f);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Min(), 25.0);
  });
}

// One typed entry: the item typed into, the text typed, and the text and value expected
// afterwards.
struct TypedCase {
  int item;
  const char* typed;
  const char* shown;
  double value;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << "\"" << c.typed << "\" into item " << c.item;
}

class TypedValueTest : public ToolkitTest, public ::testing::WithParamInterface<TypedCase> {};

// The value is rounded to the item's decimals first, then clamped. "-89.996" becomes -90.00, and
// "100" becomes 90. The count has no decimals, so "2.5" becomes 3. valueChanges == 1 shows one
// notification for each typed entry. The parameter is checked as the float or int32 the plug-in
// keeps.
TEST_P(TypedValueTest, IsRoundedToThePrecisionThenClampedAndNotified) {
  const TypedCase& c = GetParam();
  double value = 0;
  std::string shown;
  EXPECT_EQ(RunFilter({Action::Type(c.item, c.typed), Action::Call([&](Dialog& dialog) {
                         value = dialog.Find(c.item)->Value();
                         shown = dialog.Find(c.item)->Text();
                       })}),
            kDialogOkItem);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(params_.valueChanges, 1);
  if (c.item == fake::kAngle) {
    EXPECT_EQ(params_.angle, static_cast<float>(c.value));
  } else {
    EXPECT_EQ(params_.count, static_cast<int32_t>(c.value));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedValueTest,
                         ::testing::Values(TypedCase{fake::kAngle, "12.345", "12.35", 12.35},
                                           TypedCase{fake::kAngle, "-12.345", "-12.35", -12.35},
                                           TypedCase{fake::kAngle, "  7.1 ", "7.10", 7.1},
                                           TypedCase{fake::kAngle, "-0.001", "0.00", 0.0},
                                           TypedCase{fake::kAngle, "100", "90.00", 90.0},
                                           TypedCase{fake::kAngle, "-89.996", "-90.00", -90.0},
                                           TypedCase{fake::kAngle, "1e1", "10.00", 10.0},
                                           TypedCase{fake::kCount, "2.5", "3", 3.0},
                                           TypedCase{fake::kCount, "7.4", "7", 7.0},
                                           TypedCase{fake::kCount, "1000", "400", 400.0}));

TEST_F(SpinEditTest, TextThatIsNotANumberIsRefusedAndChangesNothing) {
  // Text that is not a number becomes a driver error, and this run answers Cancel. No value
  // notification is sent, and the angle keeps its starting text "12.50".
  EXPECT_EQ(RunFilter({Action::Type(fake::kAngle, "abc")}), kDialogCancelItem);
  EXPECT_EQ(toolkit_.DriverErrors(),
            std::vector<std::string>{
                "dialog \"Fake Filter\": item 4 (ADM Spin Edit Type): \"abc\" is not a number"});
  EXPECT_EQ(params_.valueChanges, 0);
  EXPECT_EQ(toolkit_.Runs().back().items[0], (ItemText{fake::kAngle, "12.50"}));
}

// The text is formatted from the stored 12.345f. With 4 decimals it shows "12.3450", while the
// value itself is unchanged. A precision outside 0 to kMaxPrecision is refused, and the last good
// precision stays.
TEST_F(SpinEditTest, PrecisionChangesTheTextNotTheValue) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    items().SetFloatValue(angle, 12.345f);
    EXPECT_EQ(items().SetPrecision(angle, 0), kStatusOk);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Text(), "12");
    EXPECT_EQ(items().SetPrecision(angle, 4), kStatusOk);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Text(), "12.3450");
    EXPECT_EQ(items().GetFloatValue(angle), 12.345f);
    EXPECT_EQ(items().SetPrecision(angle, -1), kStatusBadParameter);
    EXPECT_EQ(items().SetPrecision(angle, kMaxPrecision + 1), kStatusBadParameter);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Precision(), 4);
  });
}

TEST_F(SpinEditTest, SetTextReadsTheTextAsTyped) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    // "3.14159" is read as if typed, so it is rounded to the angle's two decimals: 3.14. Text that
    // is not a number is refused, and the value is left alone.
    EXPECT_EQ(items().SetText(angle, "3.14159"), kStatusOk);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Value(), 3.14);
    EXPECT_EQ(items().SetText(angle, "many"), kStatusBadParameter);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Value(), 3.14);
  });
}

TEST_F(SpinEditTest, IntegerReadingRoundsToNearest) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    // The integer reading rounds half away from zero, so -89.6 gives -90.
    const std::pair<float, int32_t> cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-89.6f, -90}};
    for (const auto& [value, expected] : cases) {
      items().SetFloatValue(angle, value);
      EXPECT_EQ(items().GetIntegerValue(angle), expected) << value;
    }
  });
}

TEST_F(SpinEditTest, HugeValuesOfAnUnboundedItemReadSafely) {
  InFilterDialog([&](Dialog& dialog) {
    const IntRect rect = {0, 0, 10, 10};
    // A new spin edit with no range set, so nothing clamps. Readings of the largest floats
    // saturate at the int32 limits. Typed text of -1e300 reads back as -FLT_MAX.
    const ItemRef free =
        dialogs().CreateItem(Ref(dialog), 200, kItemSpinEdit, &rect, nullptr, nullptr);
    items().SetFloatValue(free, FLT_MAX);
    EXPECT_EQ(items().GetIntegerValue(free), std::numeric_limits<int32_t>::max());
    items().SetFloatValue(free, -FLT_MAX);
    EXPECT_EQ(items().GetIntegerValue(free), std::numeric_limits<int32_t>::min());
    ASSERT_TRUE(dialog.Find(200)->EnterText("-1e300"));
    EXPECT_EQ(items().GetFloatValue(free), -FLT_MAX);
    EXPECT_EQ(items().GetIntegerValue(free), std::numeric_limits<int32_t>::min());
  });
}

TEST_F(SpinEditTest, NonFiniteNumbersAreRefused) {
  InFilterDialog([&](Dialog& dialog) {
    const ItemRef angle = Ref(dialog, fake::kAngle);
    items().SetFloatValue(angle, 5.0f);
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Each of the four refusals adds a complaint, and the value and maximum stay as they were.
    EXPECT_EQ(items().SetFloatValue(angle, kNaN), kStatusBadParameter);
    EXPECT_EQ(items().SetFloatValue(angle, -kInf), kStatusBadParameter);
    EXPECT_EQ(items().SetMinFloatValue(angle, kNaN), kStatusBadParameter);
    EXPECT_EQ(items().SetMaxFloatValue(angle, kInf), kStatusBadParameter);
    EXPECT_EQ(items().GetFloatValue(angle), 5.0f);
    EXPECT_EQ(dialog.Find(fake::kAngle)->Max(), 90.0);
    EXPECT_EQ(TakeComplaints().size(), 4u);
  });
}

}  // namespace
}  // namespace host::dialog
