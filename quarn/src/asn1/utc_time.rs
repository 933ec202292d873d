//! UTCTime.

use super::date_time::{parse_digits, split_zone, time_codec, TimeText};
use super::DateTime;
use crate::{ErrorKind, Length, Result, Tag};

/// A UTCTime in its DER form (X.690 11.8): `YYMMDDHHMMSSZ`, in whole seconds. Two-digit years
/// from 50 stand for 1950 to 1999, below 50 for 2000 to 2049 (RFC 5280 4.1.2.5.1), so those are
/// the years a UTCTime holds.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct UtcTime(DateTime);

const FIRST_YEAR: u16 = 1950;
const LAST_YEAR: u16 = 2049;

impl UtcTime {
    /// The time `date_time`, which must fall in 1950 to 2049 and on a whole second (UTCTime has no
    /// fractions; dropping them would change the value silently).
    pub fn from_date_time(date_time: DateTime) -> Result<Self> {
        let in_range = (FIRST_YEAR..=LAST_YEAR).contains(&date_time.year());
        if !in_range || date_time.nanosecond() != 0 {
            return Err(Tag::UtcTime.value_error());
        }
        Ok(Self(date_time))
    }

    /// The date and time.
    pub fn to_date_time(&self) -> DateTime {
        self.0
    }

    fn parse(content: &[u8], tag: Tag) -> core::result::Result<Self, ErrorKind> {
        let non_canonical = ErrorKind::Noncanonical { tag };
        let [text @ .., b'Z'] = content else {
            return Err(non_canonical);
        };
        if text.len() != 12 {
            return Err(non_canonical);
        }
        local_time(text, non_canonical, tag).map(Self)
    }

    /// BER's forms (X.680 47.3): `YYMMDDhhmm`, seconds if given, then `Z` or an offset from UTC.
    fn parse_ber(content: &[u8], tag: Tag) -> core::result::Result<Self, ErrorKind> {
        let value = ErrorKind::Value { tag };
        let (text, offset) = split_zone(content, false).ok_or(value)?;
        if text.len() != 10 && text.len() != 12 {
            return Err(value);
        }
        let utc = local_time(text, value, tag)?.to_utc(offset).ok_or(value)?;
        Self::from_date_time(utc).map_err(|_| ErrorKind::OutOfRange { tag })
    }

    /// The length of [`UtcTime::text`], which is always the same.
    fn text_len(&self) -> Length {
        Length::new(13)
    }

    fn text(&self) -> TimeText {
        let time = self.0;
        let mut text = TimeText::new();
        text.push_digits(u32::from(time.year() % 100), 2);
        for part in [
            time.month(),
            time.day(),
            time.hour(),
            time.minute(),
            time.second(),
        ] {
            text.push_digits(part.into(), 2);
        }
        text.push(b'Z');
        text
    }
}

/// The time of `text`, `YYMMDDhhmm` and the seconds if there are two more digits; `malformed` is
/// the error for what is not digits.
fn local_time(
    text: &[u8],
    malformed: ErrorKind,
    tag: Tag,
) -> core::result::Result<DateTime, ErrorKind> {
    let field = |at: usize| parse_digits(&text[at..at + 2]).ok_or(malformed);
    let second = if text.len() == 12 { field(10)? } else { 0 };
    let short_year = field(0)? as u16;
    let century = if short_year < 50 { 2000 } else { 1900 };
    DateTime::new(
        century + short_year,
        field(2)? as u8,
        field(4)? as u8,
        field(6)? as u8,
        field(8)? as u8,
        second as u8,
    )
    .map_err(|_| ErrorKind::Value { tag })
}

time_codec!(UtcTime, Tag::UtcTime);

#[cfg(feature = "std")]
impl TryFrom<std::time::SystemTime> for UtcTime {
    type Error = crate::Error;

    fn try_from(time: std::time::SystemTime) -> crate::Result<Self> {
        Self::from_date_time(DateTime::try_from(time)?)
    }
}
