//! The conversions between the calendar and the system clock, through seconds since the epoch.

use std::time::{Duration, SystemTime, UNIX_EPOCH};

use super::{DateTime, NANOSECONDS_PER_SECOND};
use crate::{Error, ErrorKind, Result};

const SECONDS_PER_DAY: i64 = 86_400;
/// Days from 0000-03-01, where the calendar's four-century cycle begins, to 1970-01-01.
const DAYS_FROM_CYCLE_START_TO_EPOCH: i64 = 719_468;
const DAYS_PER_CYCLE: i64 = 146_097;
/// Seconds from the epoch to 0000-01-01T00:00:00 and to 9999-12-31T23:59:59.
const FIRST_SECOND: i64 = -62_167_219_200;
const LAST_SECOND: i64 = 253_402_300_799;

impl DateTime {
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
