//! GeneralizedTime.

use super::date_time::{parse_digits, split_zone, time_codec, TimeText};
use super::DateTime;
use crate::{ErrorKind, Length, Tag};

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
                nanoseconds(digits, non_canonical, tag)?
            }
            _ => return Err(non_canonical),
        };
        local_time(whole, nanosecond, non_canonical, tag).map(Self)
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
        match (whole.len(), fraction.is_empty()) {
            (12, true) | (14, _) => {}
            _ => return Err(value),
        }
        let nanosecond = match fraction {
            [] => 0,
            [_, digits @ ..] if !digits.is_empty() => {
                // Trailing zeros say nothing.
                let end = digits
                    .iter()
                    .rposition(|&digit| digit != b'0')
                    .map_or(0, |at| at + 1);
                nanoseconds(&digits[..end], value, tag)?
            }
            _ => return Err(value),
        };
        local_time(whole, nanosecond, value, tag)?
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
        if let Some((fraction, digits)) = self.fraction() {
            text.push(b'.');
            text.push_digits(fraction, digits);
        }
        text.push(b'Z');
        text
    }

    /// The length of [`GeneralizedTime::text`]: fourteen digits, the fraction after its point, `Z`.
    fn text_len(&self) -> Length {
        let fraction = self.fraction().map_or(0, |(_, digits)| 1 + digits);
        Length::new(15 + fraction)
    }

    /// The fraction of the second without its trailing zeros, and how many digits it has; none
    /// on a whole second.
    fn fraction(&self) -> Option<(u32, u32)> {
        let mut fraction = self.0.nanosecond();
        if fraction == 0 {
            return None;
        }
        let mut digits = MAX_FRACTION_DIGITS as u32;
        while fraction % 10 == 0 {
            fraction /= 10;
            digits -= 1;
        }
        Some((fraction, digits))
    }
}

/// The nanoseconds of the fraction `digits`; a digit past the nanosecond, which the value could
/// not hold, is an error. `malformed` is the error for what is not digits.
fn nanoseconds(
    digits: &[u8],
    malformed: ErrorKind,
    tag: Tag,
) -> core::result::Result<u32, ErrorKind> {
    if !digits.iter().all(u8::is_ascii_digit) {
        return Err(malformed);
    }
    if digits.len() > MAX_FRACTION_DIGITS {
        return Err(ErrorKind::OutOfRange { tag });
    }
    let value = parse_digits(digits).ok_or(malformed)?;
    Ok(value * 10u32.pow((MAX_FRACTION_DIGITS - digits.len()) as u32))
}

/// The time of `whole`, `YYYYMMDDhhmm` and the seconds if there are two more digits, at
/// `nanosecond` into the second; `malformed` is the error for what is not digits.
fn local_time(
    whole: &[u8],
    nanosecond: u32,
    malformed: ErrorKind,
    tag: Tag,
) -> core::result::Result<DateTime, ErrorKind> {
    let field = |range: core::ops::Range<usize>| parse_digits(&whole[range]).ok_or(malformed);
    let second = if whole.len() == 14 { field(12..14)? } else { 0 };
    DateTime::new(
        field(0..4)? as u16,
        field(4..6)? as u8,
        field(6..8)? as u8,
        field(8..10)? as u8,
        field(10..12)? as u8,
        second as u8,
    )
    .and_then(|date_time| date_time.with_nanosecond(nanosecond))
    .map_err(|_| ErrorKind::Value { tag })
}

time_codec!(GeneralizedTime, Tag::GeneralizedTime);

#[cfg(feature = "std")]
impl TryFrom<std::time::SystemTime> for GeneralizedTime {
    type Error = crate::Error;

    fn try_from(time: std::time::SystemTime) -> crate::Result<Self> {
        DateTime::try_from(time).map(Self)
    }
}
