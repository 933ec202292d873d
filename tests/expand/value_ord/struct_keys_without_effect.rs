#[derive(Clone)] #[asn1(tag_mode = "IMPLICIT")] pub struct S<'a> {
  #[asn1(context_specific = "0", optional = "true")] pub a: Option<A<'a>>,
  #[asn1(tag_mode = "EXPLICIT", extensible = "true", constructed = "true")] b: B,
  #[asn1(default = "Default::default")] r#type: C, }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::ValueOrd for S<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        use ::quarn::QuarnOrd as _;
        match self.a.quarn_cmp(&other.a)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        match self.b.quarn_cmp(&other.b)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        match self.r#type.quarn_cmp(&other.r#type)? {
            ::core::cmp::Ordering::Equal => (),
            other => return ::core::result::Result::Ok(other),
        }
        ::core::result::Result::Ok(::core::cmp::Ordering::Equal)
    }
}
