//! The calendar behind the two time types.

use std::time::{Duration, SystemTime, UNIX_EPOCH};

use crate::{Error, ErrorKind, Result};

/// A date and time of day in UTC, to the nanosecond, in the years 0 to 9999 of the proleptic
/// Gregorian calendar. Leap seconds are not represented.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct DateTime {
    year: u16,
    month: u8,
    day: u8,
    hour: u8,
    minute: u8,
    second: u8,
    nanosecond: u32,
}

const SECONDS_PER_DAY: i64 = 86_400;
const NANOSECONDS_PER_SECOND: u32 = 1_000_000_000;
/// Days from 0000-03-01, where the calendar's four-century cycle begins, to 1970-01-01.
const DAYS_FROM_CYCLE_START_TO_EPOCH: i64 = 719_468;
const DAYS_PER_CYCLE: i64 = 146_097;
/// Seconds from the epoch to 0000-01-01T00:00:00 and to 9999-12-31T23:59:59.
const FIRST_SECOND: i64 = -62_167_219_200;
const LAST_SECOND: i64 = 253_402_300_799;

impl DateTime {
    /// The moment at the start of the given second; the error is [`ErrorKind::DateTime`] for a
    /// date or time that does not exist.
    pub fn new(year: u16, month: u8, day: u8, hour: u8, minute: u8, second: u8) -> Result<Self> {
        let valid = year <= 9999
            && (1..=12).contains(&month)
            && (1..=days_in_month(year, month)).contains(&day)
            && hour < 24
            && minute < 60
            && second < 60;
        if !valid {
            return Err(ErrorKind::DateTime.into());
        }
        Ok(Self {
            year,
            month,
            day,
            hour,
            minute,
            second,
            nanosecond: 0,
        })
    }

    /// The same second, `nanosecond` nanoseconds into it.
    pub fn with_nanosecond(self, nanosecond: u32) -> Result<Self> {
        if nanosecond >= NANOSECONDS_PER_SECOND {
            return Err(ErrorKind::DateTime.into());
        }
        Ok(Self { nanosecond, ..self })
    }

    /// The year, 0 to 9999.
    pub fn year(&self) -> u16 {
        self.year
    }

    /// The month, 1 to 12.
    pub fn month(&self) -> u8 {
        self.month
    }

    /// The day of the month, from 1.
    pub fn day(&self) -> u8 {
        self.day
    }

    /// The hour, 0 to 23.
    pub fn hour(&self) -> u8 {
        self.hour
    }

    /// The minute, 0 to 59.
    pub fn minute(&self) -> u8 {
        self.minute
    }

    /// The second, 0 to 59.
    pub fn second(&self) -> u8 {
        self.second
    }

    /// The nanoseconds into the second.
    pub fn nanosecond(&self) -> u32 {
        self.nanosecond
    }

    /// Seconds since 1970-01-01T00:00:00, without the nanoseconds.
    fn unix_seconds(&self) -> i64 {
        let days = days_from_civil(self.year.into(), self.month.into(), self.day.into());
        let second_of_day =
            i64::from(self.hour) * 3600 + i64::from(self.minute) * 60 + i64::from(self.second);
        days * SECONDS_PER_DAY + second_of_day
    }

    fn from_unix_seconds(seconds: i64, nanosecond: u32) -> Result<Self> {
        if !(FIRST_SECOND..=LAST_SECOND).contains(&seconds) {
            return Err(ErrorKind::DateTime.into());
        }
        let (year, month, day) = civil_from_days(seconds.div_euclid(SECONDS_PER_DAY));
        let second_of_day = seconds.rem_euclid(SECONDS_PER_DAY);
        // The range check above keeps every part within its field's width.
        Self::new(
            year as u16,
            month as u8,
            day as u8,
            (second_of_day / 3600) as u8,
            (second_of_day / 60 % 60) as u8,
            (second_of_day % 60) as u8,
        )?
        .with_nanosecond(nanosecond)
    }
}

impl TryFrom<SystemTime> for DateTime {
    type Error = Error;

    fn try_from(time: SystemTime) -> Result<Self> {
        let out_of_range = || Error::from(ErrorKind::DateTime);
        match time.duration_since(UNIX_EPOCH) {
            Ok(since) => {
                let seconds = i64::try_from(since.as_secs()).map_err(|_| out_of_range())?;
                Self::from_unix_seconds(seconds, since.subsec_nanos())
            }
            Err(before) => {
                let before = before.duration();
                let whole = i64::try_from(before.as_secs()).map_err(|_| out_of_range())?;
                match before.subsec_nanos() {
                    0 => Self::from_unix_seconds(-whole, 0),
                    nanos => Self::from_unix_seconds(-whole - 1, NANOSECONDS_PER_SECOND - nanos),
                }
            }
        }
    }
}

impl TryFrom<DateTime> for SystemTime {
    type Error = Error;

    fn try_from(date_time: DateTime) -> Result<Self> {
        let seconds = date_time.unix_seconds();
        let whole = Duration::from_secs(seconds.unsigned_abs());
        let start_of_second = if seconds >= 0 {
            UNIX_EPOCH.checked_add(whole)
        } else {
            UNIX_EPOCH.checked_sub(whole)
        };
        start_of_second
            .and_then(|time| time.checked_add(Duration::from_nanos(date_time.nanosecond.into())))
            .ok_or_else(|| ErrorKind::DateTime.into())
    }
}

fn is_leap_year(year: u16) -> bool {
    (year.is_multiple_of(4) && !year.is_multiple_of(100)) || year.is_multiple_of(400)
}

fn days_in_month(year: u16, month: u8) -> u8 {
    match month {
        2 if is_leap_year(year) => 29,
        2 => 28,
        4 | 6 | 9 | 11 => 30,
        _ => 31,
    }
}

/// Days from 1970-01-01 to the given date. The year is counted from March, so that the leap day
/// falls at the end of it and a four-century cycle has a fixed number of days.
fn days_from_civil(year: i64, month: i64, day: i64) -> i64 {
    let year = if month <= 2 { year - 1 } else { year };
    let cycle = year.div_euclid(400);
    let year_of_cycle = year.rem_euclid(400);
    let month_from_march = (month + 9) % 12;
    let day_of_year = (153 * month_from_march + 2) / 5 + day - 1;
    let day_of_cycle = year_of_cycle * 365 + year_of_cycle / 4 - year_of_cycle / 100 + day_of_year;
    cycle * DAYS_PER_CYCLE + day_of_cycle - DAYS_FROM_CYCLE_START_TO_EPOCH
}

/// The date `days` after 1970-01-01, as year, month and day: the inverse of `days_from_civil`.
fn civil_from_days(days: i64) -> (i64, i64, i64) {
    let days = days + DAYS_FROM_CYCLE_START_TO_EPOCH;
    let cycle = days.div_euclid(DAYS_PER_CYCLE);
    let day_of_cycle = days.rem_euclid(DAYS_PER_CYCLE);
    let year_of_cycle =
        (day_of_cycle - day_of_cycle / 1460 + day_of_cycle / 36_524 - day_of_cycle / 146_096) / 365;
    let day_of_year =
        day_of_cycle - (365 * year_of_cycle + year_of_cycle / 4 - year_of_cycle / 100);
    let month_from_march = (5 * day_of_year + 2) / 153;
    let day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
    let month = (month_from_march + 2) % 12 + 1;
    let year = cycle * 400 + year_of_cycle + i64::from(month <= 2);
    (year, month, day)
}

/// The ASCII text of a time value, built digit group by digit group.
pub(crate) struct TimeText {
    bytes: [u8; 25],
    len: usize,
}

impl TimeText {
    pub(crate) fn new() -> Self {
        Self {
            bytes: [0; 25],
            len: 0,
        }
    }

    /// Appends `value` in exactly `width` decimal digits.
    pub(crate) fn push_digits(&mut self, value: u32, width: u32) {
        for place in (0..width).rev() {
            self.push((value / 10u32.pow(place) % 10) as u8 + b'0');
        }
    }

    pub(crate) fn push(&mut self, byte: u8) {
        self.bytes[self.len] = byte;
        self.len += 1;
    }

    pub(crate) fn as_bytes(&self) -> &[u8] {
        &self.bytes[..self.len]
    }
}

/// The number spelled by `digits` (nine at most), if they are all ASCII digits.
pub(crate) fn parse_digits(digits: &[u8]) -> Option<u32> {
    digits.iter().try_fold(0u32, |value, &digit| {
        digit
            .is_ascii_digit()
            .then(|| value * 10 + u32::from(digit - b'0'))
    })
}

/// What the two time types share around their own parse and text: the value codec, the fixed tag,
/// the value order, and the conversions from borrowed values and into `SystemTime`.
macro_rules! time_codec {
    ($ty:ident, $tag:expr) => {
        impl<'a> $crate::DecodeValue<'a> for $ty {
            fn decode_value<R: $crate::Reader<'a>>(
                reader: &mut R,
                header: $crate::Header,
            ) -> $crate::Result<Self> {
                $crate::decode::decode_primitive(reader, header, |content| {
                    Self::parse(content, header.tag)
                })
            }
        }

        impl $crate::EncodeValue for $ty {
            fn value_len(&self) -> $crate::Result<$crate::Length> {
                $crate::Length::try_from(self.text().as_bytes().len())
            }

            fn encode_value(&self, writer: &mut impl $crate::Writer) -> $crate::Result<()> {
                writer.write(self.text().as_bytes())
            }
        }

        impl $crate::FixedTag for $ty {
            const TAG: $crate::Tag = $tag;
        }

        $crate::ord::value_ord_by_ord!($ty);

        impl TryFrom<&::std::time::SystemTime> for $ty {
            type Error = $crate::Error;

            fn try_from(time: &::std::time::SystemTime) -> $crate::Result<Self> {
                Self::try_from(*time)
            }
        }

        impl TryFrom<&$ty> for $ty {
            type Error = $crate::Error;

            fn try_from(time: &$ty) -> $crate::Result<Self> {
                Ok(*time)
            }
        }

        impl TryFrom<$ty> for ::std::time::SystemTime {
            type Error = $crate::Error;

            fn try_from(time: $ty) -> $crate::Result<Self> {
                ::std::time::SystemTime::try_from(time.0)
            }
        }
    };
}

pub(crate) use time_codec;
