/*
 * Types into and clicks the size, unit, resolution and paper controls of the main dialog, then
 * compares what it shows with expected text. The source picture and the stored paper are set
 * before the dialog runs, because they decide its first state. Small helpers join the three fields
 * into one string and return the warning that an action raised, so a step is checked as a pair of
 * size and message.
 */
#include <clocale>

#include "tests/support/export/export_fixture.h"

namespace {

using namespace standin;
using SizeControls = ExportFixture;

constexpr char kSizeAdjusted[] =
    "The scaled image size is out of valid range.\nThe set value is changed within the valid "
    "range.";
constexpr char kResolutionAdjusted[] =
    "Resolution is out of the valid range.\nThe set value is changed within the valid range.";
constexpr char kPaperRefused[] =
    "The page size is out of the valid range.\nCancel the page size selection.";
constexpr char kA4Instead[] =
    "The page size is out of the valid range.\n\"A4 Landscape\" will be applied.";
constexpr char kProportionsDropped[] =
    "Image proportions cannot be maintained.\n[Constrain Image Proportions] is canceled.";

// Entries of the paper list, where each landscape sheet here follows its portrait one.
constexpr int kA0Portrait = 4, kA0Landscape = 5, kA4Portrait = 12, kA4Landscape = 13;
constexpr int kHagakiPortrait = 24;

// Reads the displayed text and not the model, so the expected strings also pin down the rounding
// and the decimals.
std::string Size(const Dialog& main) {
    return main.Text(IDC_WIDTH) + " x " + main.Text(IDC_HEIGHT) + " at " +
           main.Text(IDC_RESOLUTION);
}

// Gives an empty string when no message appeared. Where one click raises two messages, the test
// answers them itself.
std::string Click(const Dialog& main, int id) {
    main.Click(id);
    return Warning();
}

std::string ChoosePaper(const Dialog& main, int item) {
    main.Select(IDC_PAPER_LIST, item);
    return Warning();
}

// The steps build on each other, so their order matters. A width of 2000 gives 1500 at 4:3, and
// unreadable or overflowing text leaves the size alone; 4294967396 would become 100 if cut to 32
// bits. A new resolution keeps the printed size: 800 pixels at 100 become 1600 at 200. An empty
// resolution becomes 1.0, and -5 ends at the upper limit, not the lower.
TEST_F(SizeControls, CommitAFieldWhenItIsLeft) {
    picture = Dimensions(4000, 3000, 100);
    const struct {
        int field;
        const char* text;
        const char* size;
        const char* warning = "";
    } steps[] = {
        {IDC_WIDTH, "2000", "2000 x 1500 at 100.0"},
        {IDC_HEIGHT, "600.", "800 x 600 at 100.0"},
        {IDC_WIDTH, "", "800 x 600 at 100.0"},
        {IDC_WIDTH, "1.0e999", "800 x 600 at 100.0"},
        {IDC_WIDTH, "nan.0", "800 x 600 at 100.0"},
        {IDC_HEIGHT, "4294967396", "800 x 600 at 100.0"},
        {IDC_RESOLUTION, "200", "1600 x 1200 at 200.0"},
        {IDC_RESOLUTION, "", "8 x 6 at 1.0", kResolutionAdjusted},
        {IDC_WIDTH, "400000", "300000 x 225000 at 1.0", kSizeAdjusted},
        {IDC_HEIGHT, ".5", "4 x 3 at 1.0", kSizeAdjusted},
        {IDC_WIDTH, "-5", "300000 x 225000 at 1.0", kSizeAdjusted},
    };
    Run([&](const Dialog& main) {
        // Three bytes a pixel: 4000 x 3000 x 3 is 36000000 bytes, or 34.33 units of 1048576.
        EXPECT_EQ(main.Text(IDC_SOURCE_GROUP), "Original image size:34.33M");
        for (const auto& step : steps) {
            SCOPED_TRACE(step.text);
            EXPECT_EQ(Enter(main, step.field, step.text), step.warning);
            EXPECT_EQ(Size(main), step.size);
            // After a warning the focus is back in the field at fault; otherwise it has moved on
            // to OK.
            EXPECT_EQ(main.FocusedId(), *step.warning ? step.field : IDOK);
        }
        EXPECT_EQ(main.Text(IDC_TARGET_GROUP), "Scaled image size:188.59G");
    });
}

// The height is 4051.49, which the model by itself would tell from the 4051 that is shown.
TEST_F(SizeControls, PassingThroughAFieldChangesNothing) {
    picture = Dimensions(4288, 2848, 72);
    Run([](const Dialog& main) {
        Enter(main, IDC_WIDTH, "6100");
        // Nothing is typed here. Reading the shown 4051 back as a new height would turn the width
        // into 6099.
        main.Focus(IDC_HEIGHT);
        main.Focus(IDOK);
        EXPECT_EQ(Size(main), "6100 x 4051 at 72.0");
    });
}

// At 300 per inch, 600 pixels are 2.0 inches, the untouched height is 100.0 percent, and the
// resolution is 118.1 per centimetre.
TEST_F(SizeControls, UnitsShowTheSameSizeAndDecideWhatCanBeTyped) {
    picture = Dimensions(600, 400, 300);
    Run([](const Dialog& main) {
        main.Select(IDC_WIDTH_UNIT, 2);
        main.Select(IDC_HEIGHT_UNIT, 1);
        main.Select(IDC_RESOLUTION_UNIT, 1);
        EXPECT_EQ(Size(main), "2.0 x 100.0 at 118.1");

        main.Focus(IDC_WIDTH);
        main.SetText(IDC_WIDTH, "");
        // The letter and the second decimal are refused, which leaves 4.5. That is 2.25 times the
        // 2.0 inches, hence 225.0 percent.
        main.Type(IDC_WIDTH, "4x.55");
        // A press on the dialog's own surface commits the field too, without a move to another
        // control.
        Perform([&] { SendMessageA(main.Window(), WM_LBUTTONDOWN, 0, 0); });
        EXPECT_EQ(Size(main), "4.5 x 225.0 at 118.1");

        main.Select(IDC_WIDTH_UNIT, 0);
        // Pixels are whole numbers, so the point is refused. 4.5 inches at 300 make 1350.
        main.Type(IDC_WIDTH, ".");
        EXPECT_EQ(main.Text(IDC_WIDTH), "1350");
    });
}

TEST_F(SizeControls, KeepTheirPointInALocaleWithAComma) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, "German"), nullptr);
    Run([](const Dialog& main) {
        Enter(main, IDC_RESOLUTION, "300.5");
        EXPECT_EQ(main.Text(IDC_RESOLUTION), "300.5");
    });
    // The locale belongs to the whole process, so later tests would inherit the comma.
    std::setlocale(LC_NUMERIC, "C");
}

// A4 landscape is 210 mm high, 2480 pixels at 300, and 4:3 then gives a width of 3306, cut and not
// rounded. Without the constraint the image fills the whole sheet, 2480 x 3507 in portrait.
TEST_F(SizeControls, FollowThePaper) {
    picture = Dimensions(4000, 3000, 300);
    Run([](const Dialog& main) {
        EXPECT_FALSE(main.IsEnabled(IDC_PAPER_LIST));
        EXPECT_EQ(Click(main, IDC_PAPER_SIZE), "");
        EXPECT_FALSE(main.IsEnabled(IDC_WIDTH));
        EXPECT_EQ(Size(main), "3306 x 2480 at 300.0");
        EXPECT_EQ(ChoosePaper(main, kA4Portrait), "");
        EXPECT_EQ(Size(main), "2480 x 1860 at 300.0");
        EXPECT_EQ(Click(main, IDC_CONSTRAIN), "");
        EXPECT_EQ(Size(main), "2480 x 3507 at 300.0");

        main.Click(IDC_CUSTOM_SIZE);
        Enter(main, IDC_WIDTH, "1000");
        EXPECT_EQ(Size(main), "1000 x 3507 at 300.0");
        // Turning the constraint back on keeps the width and works the height out again: 1000 x 3
        // / 4 is 750.
        main.Click(IDC_CONSTRAIN);
        EXPECT_EQ(Size(main), "1000 x 750 at 300.0");
    });
}

TEST_F(SizeControls, APaperThatIsTooLargeGivesWay) {
    picture = Dimensions(4000, 3000, 7000);
    Store("PAPERLIST", kA0Landscape);
    Run([](const Dialog& main) {
        // A0 landscape is 231771 pixels high at 7000, which needs a width of 309028, above the
        // limit of 300000.
        EXPECT_EQ(Click(main, IDC_PAPER_SIZE), kA4Instead);
        EXPECT_EQ(main.Selection(IDC_PAPER_LIST), kA4Landscape);
        EXPECT_EQ(Size(main), "77165 x 57874 at 7000.0");

        EXPECT_EQ(ChoosePaper(main, kA0Portrait), "");
        const std::string onA0 = Size(main);
        // A refused choice in the list returns to the entry before it, while the buttons fall back
        // to A4 Landscape.
        EXPECT_EQ(ChoosePaper(main, kA0Landscape), kPaperRefused);
        EXPECT_EQ(main.Selection(IDC_PAPER_LIST), kA0Portrait);
        EXPECT_EQ(Size(main), onA0);

        // The image fits on the sheet, but the whole sheet is too high.
        EXPECT_EQ(Click(main, IDC_CONSTRAIN), kA4Instead);
        EXPECT_EQ(main.Selection(IDC_PAPER_LIST), kA4Landscape);
        EXPECT_EQ(Size(main), "81850 x 57874 at 7000.0");
    });
}

TEST_F(SizeControls, ProportionsThatMakeASideTooSmallAreGivenUp) {
    picture = Dimensions(4000, 3000, 1);
    Store("PAPERLIST", kHagakiPortrait);
    Run([](const Dialog& main) {
        for (const int button : {IDC_PAPER_SIZE, IDC_CONSTRAIN}) {
            // The card is 3 x 5 pixels at this resolution. Keeping 4:3 would leave a height of 2,
            // which is too small.
            EXPECT_EQ(Click(main, button), kProportionsDropped);
            EXPECT_FALSE(main.IsChecked(IDC_CONSTRAIN));
            EXPECT_EQ(Size(main), "3 x 5 at 1.0");
        }
    });

    picture = Dimensions(100000, 1, 7000);
    Store("PAPERLIST", kA0Portrait);
    Run([](const Dialog& main) {
        main.Click(IDC_PAPER_SIZE);
        // One click, two messages in this order: a width of 231771 leaves only 2 pixels of height,
        // so the proportions go first, and then the full sheet proves too high.
        EXPECT_EQ(AnswerMessageBox(), kProportionsDropped);
        EXPECT_EQ(AnswerMessageBox(), kA4Instead);
        EXPECT_EQ(WaitForMainDialog().Selection(IDC_PAPER_LIST), kA4Landscape);
    });
}

}  // namespace
