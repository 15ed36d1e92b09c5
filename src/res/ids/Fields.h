// The display names of an entry's fields. Settings files store fields under these names.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId FieldType{32300};
inline constexpr StrId FieldDate{32301};
inline constexpr StrId FieldAlarmTime{32302};
inline constexpr StrId FieldAdvanceNotice{32303};
inline constexpr StrId FieldBeginTime{32304};
inline constexpr StrId FieldEndTime{32305};
inline constexpr StrId FieldDateFinished{32306};
inline constexpr StrId FieldPriority{32307};
inline constexpr StrId FieldElapsedTime{32308};
inline constexpr StrId FieldStartDate{32309};
inline constexpr StrId FieldStartTime{32310};
inline constexpr StrId FieldLastName{32311};
inline constexpr StrId FieldFirstName{32312};
inline constexpr StrId FieldInitial{32313};
inline constexpr StrId FieldMrMrs{32314};
inline constexpr StrId FieldNickName{32315};
inline constexpr StrId FieldTitle{32316};
inline constexpr StrId FieldOrganization{32317};
inline constexpr StrId FieldWorkAddress1{32318};
inline constexpr StrId FieldWorkAddress2{32319};
inline constexpr StrId FieldWorkAddress3{32320};
inline constexpr StrId FieldWorkCity{32321};
inline constexpr StrId FieldWorkState{32322};
inline constexpr StrId FieldWorkZip{32323};
inline constexpr StrId FieldWorkCountry{32324};
inline constexpr StrId FieldHomeAddress1{32325};
inline constexpr StrId FieldHomeAddress2{32326};
inline constexpr StrId FieldHomeAddress3{32327};
inline constexpr StrId FieldHomeCity{32328};
inline constexpr StrId FieldHomeState{32329};
inline constexpr StrId FieldHomeZip{32330};
inline constexpr StrId FieldHomeCountry{32331};
inline constexpr StrId FieldEMailAddress{32332};
inline constexpr StrId FieldFromTo{32333};
inline constexpr StrId FieldNameCompany{32334};
inline constexpr StrId FieldWorkAddress{32335};
inline constexpr StrId FieldHomeAddress{32336};
inline constexpr StrId FieldPhone{32337};
inline constexpr StrId FieldAmount{32338};
inline constexpr StrId FieldStatus{32339};
inline constexpr StrId FieldSubmitted{32340};
inline constexpr StrId FieldSubject{32341};
inline constexpr StrId FieldLocation{32342};
inline constexpr StrId FieldWith{32343};
inline constexpr StrId FieldPurpose{32344};
inline constexpr StrId FieldMileage{32345};
inline constexpr StrId FieldMileageRate{32346};
inline constexpr StrId FieldFrom{32347};
inline constexpr StrId FieldAddressee{32348};
inline constexpr StrId FieldAssignee{32349};
inline constexpr StrId FieldCategory{32350};
inline constexpr StrId FieldText{32351};
inline constexpr StrId FieldCustomField{32352};

inline constexpr StrId FieldCallType{32353};
inline constexpr StrId FieldExpenseType{32354};
inline constexpr StrId FieldLabelledPhone{32355};
inline constexpr StrId FieldLabelledExtension{32356};
inline constexpr StrId FieldNumbered{32357};
} // namespace Str
