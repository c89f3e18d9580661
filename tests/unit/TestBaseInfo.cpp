/*
 * Tests the base-info form end to end. StoreBaseInfo checks a BaseInfoForm field by field and
 * returns a message, a focus field and a tab-separated row that is filled only when the form is
 * accepted. ReadBaseInfo turns a stored row back into a form, falling back to the given defaults
 * and date. EncodeMemo and DecodeMemo pack the memo and e-mail into one cell. One test saves the
 * row through a CFileRST in a temporary home, reloads it and stores it again.
 */
#include <gtest/gtest.h>

#include "core/docs/file_rst.h"
#include "core/text_util.h"
#include "hub/result/base_info.h"
#include "tests/support/record_builders.h"
#include "tests/support/temp_home.h"

using namespace scx;

namespace {

// A fixed "today" for ReadBaseInfo, so rows whose date is rejected compare against a known value
// rather than the clock.
const BaseInfoDate kToday{2026, 12, 12};

// Passes every check. The spaces around corpName and regulator and the CR LF in corpAddress let
// the stored row show trimming and flattening: "서울시\r\n중구" is stored as "서울시 중구".
BaseInfoForm Complete() {
    BaseInfoForm form;
    form.area = 9;  // 서울
    form.busiType = 1;
    form.busiDivision = 2;
    form.peopleCount = "12";
    form.corpName = "가나상사 ";
    form.identifierName = "홍길동";
    form.identifierPosition = "총무팀";
    form.identifierRank = "과장";
    form.corpTel = "0212345678";
    form.corpAddress = "서울시\r\n중구";
    form.regulator = " 점검자 ";
    form.date = {2017, 4, 18};
    return form;
}

}  // namespace

TEST(BaseInfo, ChecksRunInOrderAndNameTheField) {
    // Each step fills the field of the check before, so the next check is the first to fail.
    struct Step {
        // Each fill changes the one form shared by all steps, so the changes add up from step to
        // step.
        void (*fill)(BaseInfoForm&);
        const char* message;
        BaseInfoField focus;
    };
    // Whitespace-only values such as "  " and "\r\n" fail their check like empty ones. The last
    // step passes every check: its message is empty and its focus is kNone.
    const Step steps[] = {
        {[](BaseInfoForm&) {}, "지역을 선택해 주세요", BaseInfoField::kArea},
        {[](BaseInfoForm& f) { f.area = 1; }, "업종을 선택해 주세요", BaseInfoField::kBusiType},
        {[](BaseInfoForm& f) { f.busiType = 1; }, "기업분류를 선택해 주세요", BaseInfoField::kBusiDivision},
        {[](BaseInfoForm& f) { f.busiDivision = 1; }, "직원수를 입력해 주세요", BaseInfoField::kPeopleCount},
        {[](BaseInfoForm& f) { f.peopleCount = "3"; f.corpName = "  "; }, "회사명을 입력해 주세요",
         BaseInfoField::kCorpName},
        {[](BaseInfoForm& f) { f.corpName = "회사"; }, "확인자명을 입력해 주세요", BaseInfoField::kIdentifierName},
        {[](BaseInfoForm& f) { f.identifierName = "이름"; }, "확인자소속을 입력해 주세요",
         BaseInfoField::kIdentifierPosition},
        {[](BaseInfoForm& f) { f.identifierPosition = "소속"; }, "확인자직위를 입력해 주세요",
         BaseInfoField::kIdentifierRank},
        {[](BaseInfoForm& f) { f.identifierRank = "직위"; }, "회사전화번호를 입력해 주세요", BaseInfoField::kCorpTel},
        {[](BaseInfoForm& f) { f.corpTel = "02"; f.corpAddress = "\r\n"; }, "회사주소를 입력해 주세요",
         BaseInfoField::kCorpAddress},
        {[](BaseInfoForm& f) { f.corpAddress = "주소"; }, "", BaseInfoField::kNone},
    };
    BaseInfoForm form;
    for (const Step& step : steps) {
        step.fill(form);
        BaseInfoStore store = StoreBaseInfo(form);
        EXPECT_EQ(store.message, step.message);
        EXPECT_EQ(store.focus, step.focus) << step.message;
        // A row is produced exactly when the form is accepted, never for a rejected step.
        EXPECT_EQ(store.row.empty(), !store.accepted()) << step.message;
    }
}

// reguForm 0 and reguOrgan 1 are not kept as given: the stored form holds 3 and 2, and the row
// writes "기타" and "단속반".
TEST(BaseInfo, StoredRowIsTrimmedFlattenedWithFixedFormAndOrgan) {
    BaseInfoForm form = Complete();
    form.reguForm = 0;
    form.reguOrgan = 1;
    form.email = "a@b.kr";
    form.memo = "줄1\r\n줄2\t끝";
    BaseInfoStore store = StoreBaseInfo(form);
    ASSERT_TRUE(store.accepted());
    // 21 cells. Empty fields stay empty, cell 16 is "0", and the memo cell holds the e-mail in
    // angle brackets. Each CR LF in the memo becomes one <BR> and its tab becomes <TAB>, so the
    // row still splits into the same cells.
    EXPECT_EQ(store.row,
              "서울\t\t기타\t점검자\t2017-04-18\t단속반\t제조업\t중소기업\t\t가나상사\t\t\t\t홍길동\t총무팀\t과장\t0\t"
              "0212345678\t서울시 중구\t<a@b.kr><BR>줄1<BR>줄2<TAB>끝\t12");
    EXPECT_EQ(store.form.corpName, "가나상사");
    EXPECT_EQ(store.form.reguForm, 3);
    EXPECT_EQ(store.form.reguOrgan, 2);
}

TEST(BaseInfo, MemoAndEmailComeBackFromTheSavedFile) {
    test::TempHome home;
    const std::string path = home.File("r.rst");
    // A minimal record file with every section present and empty, so the first save adds the only
    // base-info row.
    test::WriteRecordFile(path, test::RecordText({{"#HEADER", {"2"}}, {"#BASEINFO", {}}, {"#USERINFO", {}},
                                                  {"#SWLIST", {}}, {"#PCHISTORY", {}}}));
    BaseInfoForm form = Complete();
    form.email = "a@b.kr";
    form.memo = "줄1\r\n\t줄2";
    for (int round = 0; round < 2; ++round) {  // a second save must not change the memo
        BaseInfoStore store = StoreBaseInfo(form);
        ASSERT_TRUE(store.accepted());
        {
            CFileRST result;  // holds the file until it goes
            ASSERT_EQ(result.Load(path, true), 1);
            // The row is split on tabs here, which is why the memo must carry no raw tab.
            result.BaseInfo().AddRowText(store.row, "\t");
            ASSERT_EQ(result.Save(), 1);
        }

        CFileRST reopened;
        ASSERT_EQ(reopened.Load(path, true), 1);
        // The cell the stored row left empty comes back as "-" after the save.
        EXPECT_EQ(reopened.BaseInfo().GetCell(0, "REGU_HOST"), "-");
        BaseInfoForm read = ReadBaseInfo(*reopened.BaseInfo().GetRow(0), BaseInfoForm{}, kToday);
        EXPECT_EQ(read.memo, form.memo) << "round " << round;
        EXPECT_EQ(read.email, form.email) << "round " << round;
        EXPECT_EQ(read.corpName, "가나상사");
        EXPECT_EQ(read.corpAddress, "서울시 중구");
        EXPECT_EQ(read.date, form.date);
        EXPECT_EQ(read.area, form.area);
        // The form read back is stored again, so the second round checks that decoding and
        // re-encoding leave the memo unchanged.
        form = read;
    }
    EXPECT_EQ(form.memo, "줄1\r\n\t줄2");
    EXPECT_EQ(form.email, "a@b.kr");
}

TEST(BaseInfo, MemoDecoding) {
    struct Case {
        const char *stored, *memo, *email;
    };
    // In these cases a leading bracketed part is taken as the e-mail when its ">" is followed by
    // <BR> or ends the cell. Otherwise the whole cell is memo, and "-" decodes to two empty
    // strings.
    for (const Case& c : {Case{"-", "", ""}, Case{"<E><BR>줄1<BR>줄2", "줄1\r\n줄2", "E"},
                          Case{"<E><BR>", "", "E"}, Case{"<E>", "", "E"},
                          Case{"<메모>처럼<BR>보임", "<메모>처럼\r\n보임", ""},  // first ">" is not last
                          Case{"<꺾쇠><BR>둘째", "둘째", "꺾쇠"},               // typed memo read as an e-mail
                          Case{"a<TAB>b", "a\tb", ""}}) {
        std::string memo, email;
        DecodeMemo(c.stored, memo, email);
        EXPECT_EQ(memo, c.memo) << c.stored;
        EXPECT_EQ(email, c.email) << c.stored;
    }
    // The memo comes first and the e-mail second. A tab inside the e-mail becomes a space.
    EXPECT_EQ(EncodeMemo("x", "a\tb"), "<a b><BR>x") << "a tab in the address would split the row";
    EXPECT_EQ(EncodeMemo("a\nb\rc", ""), "a<BR>b<BR>c") << "every line break stays inside the row";
    EXPECT_EQ(EncodeMemo("", ""), "");
}

TEST(BaseInfo, ReadingOlderAndOddRows) {
    BaseInfoForm defaults;
    defaults.area = 5;
    defaults.regulator = "기본";
    // An older row in which "-" marks the missing values. Cell 16 is read as pcCount and cell 20
    // as peopleCount.
    RowValues row = SplitFields("서울\t-\t신고\t-\t2017-4-18\t체신청\t제조업\t대기업\t-\t회사\t-\t-\t-\t-\t-\t-\t3\t-\t-\t-\t7",
                          "\t");
    BaseInfoForm form = ReadBaseInfo(row, defaults, kToday);
    // The area cell wins over the default of 5.
    EXPECT_EQ(form.area, 9);
    EXPECT_EQ(form.reguForm, 1);
    EXPECT_EQ(form.reguOrgan, 2) << "체신청 is now 단속반";
    EXPECT_EQ(form.date, kToday) << "a nine-character date";
    // A "-" reads as empty instead of taking the default "기본".
    EXPECT_EQ(form.regulator, "") << "\"-\" reads as empty";
    EXPECT_EQ(form.corpName, "회사");
    EXPECT_EQ(form.pcCount, "3");
    EXPECT_EQ(form.peopleCount, "7");

    struct Case {
        const char *organ, *date, *area, *form;
        int organIndex;
        BaseInfoDate read;
        int areaIndex, formIndex;
    };
    // Unknown areas read as index 0 but unknown forms as -1. A date with an impossible day, one
    // before 1970 or one that is not numeric falls back to kToday.
    for (const Case& c : {Case{"기타", "2017-04-18", "SEOUL", "기타", 3, {2017, 4, 18}, 0, 3},
                          Case{"검찰", "2017-02-30", "(선택)", "x", 1, kToday, 0, -1},
                          Case{"(선택)", "1969-12-31", "제주", "상시", 0, kToday, 15, 0},
                          Case{"단속반", "abcd-ef-gh", "충북", "고소/고발", 2, kToday, 17, 2}}) {
        // Cells 0, 2, 4 and 5 hold area, form, date and organ.
        RowValues r = row;
        r[5] = c.organ;
        r[4] = c.date;
        r[0] = c.area;
        r[2] = c.form;
        BaseInfoForm f = ReadBaseInfo(r, defaults, kToday);
        EXPECT_EQ(f.reguOrgan, c.organIndex) << c.organ;
        EXPECT_EQ(f.date, c.read) << c.date;
        EXPECT_EQ(f.area, c.areaIndex) << c.area;
        EXPECT_EQ(f.reguForm, c.formIndex) << c.form;
    }
    RowValues shortRow{"서울"};
    // A missing cell reads as empty, not as a default.
    EXPECT_EQ(ReadBaseInfo(shortRow, defaults, kToday).corpName, "") << "a short row reads as missing values";
}

TEST(BaseInfo, DefaultRowOfAnEmptySection) {
    // The month and day are zero-padded. Selectable cells hold "(선택)", cells 16 and 20 hold "0",
    // and the rest hold "-".
    EXPECT_EQ(DefaultBaseInfoRow({2017, 4, 8}),
              "(선택)\t-\t-\t-\t2017-04-08\t(선택)\t(선택)\t(선택)\t-\t-\t-\t-\t-\t-\t-\t-\t0\t-\t-\t-\t0");
}

// The save name is the company cell (cell 9) with "/" and "\" turned into "_", followed by "_" and
// the stamp.
TEST(BaseInfo, SaveNameIsTheCompanyAndStampAndStaysInItsFolder) {
    CFileRST result;
    EXPECT_EQ(ResultSaveName(result.BaseInfo(), "20170418"), "_20170418") << "no row yet";
    const struct {
        const char* corpName;
        const char* name;
    } cases[] = {
        {"가나상사", "가나상사_20170418"},
        {"-", "_20170418"},  // the missing-value marker is no name
        {"A/S 센터\\본점", "A_S 센터_본점_20170418"},
        {"..", ".._20170418"},  // a name with the stamp behind it is never ".." itself
    };
    for (const auto& c : cases) {
        // Each iteration adds another row, and the expected name follows the row added in that
        // same iteration.
        result.BaseInfo().AddRowText(std::string("서울\t-\t기타\t-\t2017-04-18\t단속반\t-\t-\t-\t") + c.corpName, "\t");
        EXPECT_EQ(ResultSaveName(result.BaseInfo(), "20170418"), c.name) << c.corpName;
    }
}
