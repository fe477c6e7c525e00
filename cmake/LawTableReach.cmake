# The days the law's table reaches, read from the table itself (src/calculation/LawPeriods.cpp)
# for the texts that name them: the AppStream metadata, the manual pages and the checks of the
# install. A new row moves them; LawPeriodsTest checks them against the table as compiled.
#   SEKVORA_LAW_FIRST_{YEAR,MONTH,DAY}   the first day of the oldest row
#   SEKVORA_LAW_NEWEST_YEAR              the year the newest row begins in
#   SEKVORA_LAW_LAST_{YEAR,MONTH,DAY}    the last day of the newest row
#   SEKVORA_LAW_FROM_EN, SEKVORA_LAW_UNTIL_EN  those two days in English ("1 January 2007")
#   SEKVORA_LAW_FROM_CS, SEKVORA_LAW_UNTIL_CS  and in Czech ("1. ledna 2007")
#   SEKVORA_LAW_DAY_PAST_TABLE           a day the table does not reach, as faketime takes it,
#                                        in SEKVORA_LAW_YEAR_PAST_TABLE
set(law_table ${PROJECT_SOURCE_DIR}/src/calculation/LawPeriods.cpp)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${law_table})

# Each row gives its days as `.first = {2007, 1, 1},` and `.last = {2007, 12, 31},`.
set(law_day_pattern "^ *\\.(first|last) = {([0-9]+), ([0-9]+), ([0-9]+)},$")
file(STRINGS ${law_table} law_days REGEX "${law_day_pattern}")
set(law_firsts)
set(law_lasts)
foreach(line IN LISTS law_days)
  string(REGEX MATCH "${law_day_pattern}" _ "${line}")
  if(CMAKE_MATCH_1 STREQUAL "first")
    list(APPEND law_firsts "${CMAKE_MATCH_2};${CMAKE_MATCH_3};${CMAKE_MATCH_4}")
  else()
    list(APPEND law_lasts "${CMAKE_MATCH_2};${CMAKE_MATCH_3};${CMAKE_MATCH_4}")
  endif()
endforeach()
list(LENGTH law_firsts law_first_count)
list(LENGTH law_lasts law_last_count)
if(law_first_count EQUAL 0 OR NOT law_first_count EQUAL law_last_count)
  message(FATAL_ERROR "${law_table}: no `.first = {Y, M, D},` and `.last = {Y, M, D},` line per row")
endif()
# Three numbers a day: the oldest row's first day comes first, the newest row's days last.
list(SUBLIST law_firsts 0 3 law_first)
list(GET law_firsts -3 SEKVORA_LAW_NEWEST_YEAR)
math(EXPR law_last_at "${law_last_count} - 3")
list(SUBLIST law_lasts ${law_last_at} 3 law_last)
list(GET law_first 0 SEKVORA_LAW_FIRST_YEAR)
list(GET law_first 1 SEKVORA_LAW_FIRST_MONTH)
list(GET law_first 2 SEKVORA_LAW_FIRST_DAY)
list(GET law_last 0 SEKVORA_LAW_LAST_YEAR)
list(GET law_last 1 SEKVORA_LAW_LAST_MONTH)
list(GET law_last 2 SEKVORA_LAW_LAST_DAY)

set(law_months_en January February March April May June July August September October November
  December)
# The genitive, as a Czech date reads: "1. ledna 2007".
set(law_months_cs ledna února března dubna května června července srpna září října listopadu
  prosince)
function(sekvora_law_day_texts variable year month day)
  math(EXPR at "${month} - 1")
  list(GET law_months_en ${at} english)
  list(GET law_months_cs ${at} czech)
  set(${variable}_EN "${day} ${english} ${year}" PARENT_SCOPE)
  set(${variable}_CS "${day}. ${czech} ${year}" PARENT_SCOPE)
endfunction()
sekvora_law_day_texts(SEKVORA_LAW_FROM
  ${SEKVORA_LAW_FIRST_YEAR} ${SEKVORA_LAW_FIRST_MONTH} ${SEKVORA_LAW_FIRST_DAY})
sekvora_law_day_texts(SEKVORA_LAW_UNTIL
  ${SEKVORA_LAW_LAST_YEAR} ${SEKVORA_LAW_LAST_MONTH} ${SEKVORA_LAW_LAST_DAY})

# Early in the year after the newest row ends: past the table however that row ends.
math(EXPR SEKVORA_LAW_YEAR_PAST_TABLE "${SEKVORA_LAW_LAST_YEAR} + 1")
set(SEKVORA_LAW_DAY_PAST_TABLE "${SEKVORA_LAW_YEAR_PAST_TABLE}-01-05 12:00:00")
