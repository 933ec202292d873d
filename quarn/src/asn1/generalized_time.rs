//! GeneralizedTime.

use super::date_time::{parse_digits, split_zone, time_codec, TimeText};
use super::DateTime;
use crate::{ErrorKind, Tag};

/// A GeneralizedTime in its DER form (X.690 11.7): `YYYYMMDDHHMMSS`, then a fraction of the
/// second without trailing zeros when there is one, then `Z`.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord, Hash)]
pub struct GeneralizedTime(DateTime);

const MAX_FRACTION_DIGITS: usize = 9;

impl GeneralizedTime {
    /// The time `date_time`.
    pub fn from_date_time(date_time: DateTime) -> Self {
        Self(date_time)
    }

    /// The date and time.
    pub fn to_date_time(&self) -> DateTime {
        self.0
    }

    fn parse(content: &[u8], tag: Tag) -> core::result::Result<Self, ErrorKind> {
        let non_canonical = ErrorKind::Noncanonical { tag };
        let Some((b'Z', text)) = content.split_last() else {
            return Err(non_canonical);
        };
        if text.len() < 14 {
            return Err(non_canonical);
        }
        let (whole, fraction) = text.split_at(14);
        let nanosecond = match fraction {
            [] => 0,
            [b'.', digits @ ..] if digits.last().is_some_and(|&last| last != b'0') => {
                if !digits.iter().all(u8::is_ascii_digit) {
                    return Err(non_canonical);
                }
                if digits.len() > MAX_FRACTION_DIGITS {
                    return Err(ErrorKind::OutOfRange { tag });
                }
                let value = parse_digits(digits).ok_or(non_canonical)?;
                value * 10u32.pow((MAX_FRACTION_DIGITS - digits.len()) as u32)
            }
            _ => return Err(non_canonical),
        };
        let field =
            |range: core::ops::Range<usize>| parse_digits(&whole[range]).ok_or(non_canonical);
        let date_time = DateTime::new(
            field(0..4)? as u16,
            field(4..6)? as u8,
            field(6..8)? as u8,
            field(8..10)? as u8,
            field(10..12)? as u8,
            field(12..14)? as u8,
        )
        .and_then(|date_time| date_time.with_nanosecond(nanosecond))
        .map_err(|_| ErrorKind::Value { tag })?;
        Ok(Self(date_time))
    }

    /// BER's forms (X.680 46.3) with a zone: `YYYYMMDDhhmm`, seconds if given, a fraction of the
    /// second after `.` or `,` with any trailing zeros, then `Z` or an offset from UTC. A fraction
    /// of an hour or a minute, and local time without a zone, are refused.
    fn parse_ber(content: &[u8], tag: Tag) -> core::result::Result<Self, ErrorKind> {
        let value = ErrorKind::Value { tag };
        let (text, offset) = split_zone(content, true).ok_or(value)?;
        let fraction_at = text
            .iter()
            .position(|&byte| byte == b'.' || byte == b',')
            .unwrap_or(text.len());
        let (whole, fraction) = text.split_at(fraction_at);
        let seconds_given = match (whole.len(), fraction.is_empty()) {
            (12, true) => false,
            (14, _) => true,
            _ => return Err(value),
        };
        let nanosecond = match fraction {
            [] => 0,
            [_, digits @ ..] if !digits.is_empty() && digits.iter().all(u8::is_ascii_digit) => {
                // Trailing zeros say nothing; a digit past the nanosecond would be lost.
                let end = digits
                    .iter()
                    .rposition(|&digit| digit != b'0')
                    .map_or(0, |at| at + 1);
                let significant = &digits[..end];
                if significant.len() > MAX_FRACTION_DIGITS {
                    return Err(ErrorKind::OutOfRange { tag });
                }
                parse_digits(significant).ok_or(value)?
                    * 10u32.pow((MAX_FRACTION_DIGITS - significant.len()) as u32)
            }
            _ => return Err(value),
        };
        let field = |range: core::ops::Range<usize>| parse_digits(&whole[range]).ok_or(value);
        let second = if seconds_given { field(12..14)? } else { 0 };
        let local = DateTime::new(
            field(0..4)? as u16,
            field(4..6)? as u8,
            field(6..8)? as u8,
            field(8..10)? as u8,
            field(10..12)? as u8,
            second as u8,
        )
        .and_then(|date_time| date_time.with_nanosecond(nanosecond))
        .map_err(|_| value)?;
        local
            .to_utc(offset)
            .map(Self)
            .ok_or(ErrorKind::OutOfRange { tag })
    }

    fn text(&self) -> TimeText {
        let time = self.0;
        let mut text = TimeText::new();
        text.push_digits(time.year().into(), 4);
        for part in [
            time.month(),
            time.day(),
            time.hour(),
            time.minute(),
            time.second(),
        ] {
            text.push_digits(part.into(), 2);
        }
        let mut nanosecond = time.nanosecond();
        if nanosecond != 0 {
            let mut digits = MAX_FRACTION_DIGITS as u32;
            while nanosecond % 10 == 0 {
                nanosecond /= 10;
                digits -= 1;
            }
            text.push(b'.');
            text.push_digits(nanosecond, digits);
        }
        text.push(b'Z');
        text
    }
}

time_codec!(GeneralizedTime, Tag::GeneralizedTime);

#[cfg(feature = "std")]
impl TryFrom<std::time::SystemTime> for GeneralizedTime {
    type Error = crate::Error;

    fn try_from(time: std::time::SystemTime) -> crate::Result<Self> {
        DateTime::try_from(time).map(Self)
    }
}
